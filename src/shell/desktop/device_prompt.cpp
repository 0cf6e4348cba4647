/*
 * Carries a prompt from opening to destruction. OnStart() plays the opening and takes the back key
 * from the game, Dismiss() plays the closing and schedules the destruction, and OnDestroy() gives
 * the key back once no prompt is left.
 */
#include "shell/desktop/device_prompt.h"

#include <utility>

#include "core/run_state.h"
#include "framework/scheduling/scheduler.h"
#include "framework/screens/ui_manager.h"
#include "framework/services/input_watcher.h"
#include "platform/animation/animation.h"
#include "platform/assets/assets.h"
#include "platform/assets/layout_template.h"
#include "platform/scene/properties.h"
#include "platform/ui/graphics/canvas.h"
#include "platform/ui/input/input.h"
#include "ui/dialogs/dialog.h"

namespace {
/// One may open while another is still closing.
struct OpenPrompts {
  int count = 0;
};
}  // namespace

void DevicePrompt::Describe(Properties& properties) { properties("panel", panel_); }

Handle<Node> DevicePrompt::Instantiate(std::string_view layout) {
  const auto loaded = Assets::Load<LayoutTemplate>(layout);
  return loaded ? loaded->Instantiate(UIManager::UIRoot()) : nullptr;
}

void DevicePrompt::OnStart() {
  DialogPanel::Open(panel_);
  // It may open under a press meant for what was there, so it takes none until it has grown to its full size.
  DialogPanel::StopInput(panel_);
  const Handle<Animation> opening = panel_->Get<Animation>();
  SchudleManger::I().Schudle(
      [this] {
        // A prompt dismissed while still opening must stay closed to presses, so this late step
        // leaves it alone.
        if (!isDismissed_) panel_->Require<CanvasGroup>()->SetBlocksInput(true);
      },
      opening ? opening->Length() : 0, this);
  ++RunState<OpenPrompts>().count;
  PlayerInputManager::I().canUseEscapeBack = false;
}

void DevicePrompt::OnUpdate() {
  if (Input::WasKeyReleased(Key::Back)) Cancel();
}

void DevicePrompt::OnDestroy() {
  // A prompt that never started was not counted, so it must not lower the count. With two open,
  // destroying the first leaves 1 and the key stays withheld.
  if (!HasStarted() || --RunState<OpenPrompts>().count > 0) return;
  if (const auto input = PlayerInputManager::Existing()) input->canUseEscapeBack = true;
}

bool DevicePrompt::Dismiss() {
  if (std::exchange(isDismissed_, true)) return false;
  DialogPanel::Close(panel_);
  // The node outlives the dismissal by the closing time, and holds its place in the count until
  // then.
  Owner()->DestroyAfter(Dialog::kCloseSeconds);
  return true;
}
