/*
 * Sets up the stage that the UI tests share and answers their questions about it by node path.
 */
#include "ui/ui_test.h"

#include "core/helpers/fun_helper.h"
#include "framework/components.h"
#include "framework/config/logger.h"
#include "framework/screens/ui_manager.h"
#include "framework/sound/sound_manager.h"
#include "platform/assets/layout_template.h"
#include "platform/layout/component_table.h"
#include "platform/ui/graphics/text.h"
#include "round_engine/config/bingo_paths.h"
#include "ui/components.h"

// The components must be in the table before the markup that names them is built. The camera's
// size of 375 is half the stage's height of 750.
void UiTest::SetStage() {
  FunHelper::ExceptionHander() += [](const std::exception& error) { CLoger::LogException(error); };
  Assets::AddTestContent();
  AddFrameworkComponents(ComponentTable::Current());
  AddUiComponents(ComponentTable::Current());
  Build(
      R"(<node name="Canvas" size="1334 750"> <Camera size="375"/> <Canvas/> <node name="UIRoot" fill="true"/> </node>)");
}

Handle<Node> UiTest::AddTopBar() {
  const Handle<Node> screen = Assets::Load<LayoutTemplate>("Samples/TopBar")->Instantiate();
  screen->SetParent(UIManager::UIRoot());
  // Lets the new screen start before a test uses it. The caller gets the bar inside the screen,
  // not the screen's root.
  StepFrames();
  return screen->Require("TopBar");
}

Handle<Node> UiTest::At(std::string_view path) { return UIManager::UIRoot()->Require(path); }

bool UiTest::Shows(std::string_view path) {
  // A missing node counts as not shown, whereas At requires it to exist.
  const Handle<Node> node = UIManager::UIRoot()->Find(path);
  return node && node->IsActive();
}

std::string UiTest::TextAt(std::string_view path) { return At(path)->GetInTree<Text>()->GetText(); }

std::vector<std::string> UiTest::Playing() {
  std::vector<std::string> names;
  for (const auto& sound : SoundManager::I().WorkAudios()) {
    // Cuts the folder by length alone, so each path has to begin with it.
    names.push_back(sound.audio.Path().substr(std::string_view(VQPCD::SoundPath).size()));
  }
  return names;
}
