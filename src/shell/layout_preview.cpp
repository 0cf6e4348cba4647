/*
 * Builds a small stage around a single layout. The game is prepared as for a normal start, but the
 * launch scene is not loaded; PreviewStage then keeps the view fitted to the window as it changes.
 */
#include "shell/layout_preview.h"

#include <stdexcept>

#include "platform/assets/assets.h"
#include "platform/assets/layout_template.h"
#include "platform/scene/log.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/graphics/camera.h"
#include "platform/ui/graphics/canvas.h"
#include "shell/game.h"

namespace {

/// Keeps its node, and the camera on it, at the smallest size of the screen's shape that holds the design size.
class PreviewStage : public Component {
 protected:
  void OnAwake() override { OnUpdate(); }

  void OnUpdate() override {
    const Vec2 screen = Screen::Size().ToVec2();
    const Vec2 unitsPerPixel = Screen::kDesignSize.ToVec2() / screen;
    // The larger ratio makes both sides fit. Were the design 1000 by 2000 on a screen of 500 by
    // 500, the ratios would be 2 and 4, and the stage 2000 by 2000.
    const Vec2 size = screen * std::max(unitsPerPixel.x, unitsPerPixel.y);
    if (size == Owner()->Size()) return;
    Owner()->SetSize(size);
    // An orthographic size is half the height of the view.
    Require<Camera>()->SetOrthographicSize(size.y / 2);
  }
};

}  // namespace

void PreviewLayout(std::string_view address) {
  PrepareGame();
  Assets::AddTestContent();
  const auto layout = Assets::Load<LayoutTemplate>(address);
  if (!layout) throw std::runtime_error("Cannot show the layout " + std::string(address));

  const Handle<Node> stage = Node::Create("Canvas");
  stage->Add<Canvas>();
  stage->Add<Camera>();
  stage->Add<PreviewStage>();
  layout->Instantiate()->SetParent(stage);

  // The layout must already be under the stage to be searched. Buttons created later are not
  // logged.
  for (const Handle<Button>& button : stage->GetAllInTree<Button>()) {
    button->onClick.Add([path = button->Owner()->Path()] { Log::Info("Clicked " + path); });
  }
}
