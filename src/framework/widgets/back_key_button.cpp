/*
 * Gathers the buttons of the running BackKeyButtons in drawing order, then clicks the last drawn
 * one that can be reached.
 */
#include "framework/widgets/back_key_button.h"

#include <ranges>

#include "platform/render/screen.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/graphics/camera.h"
#include "platform/ui/graphics/draw_order.h"
#include "platform/ui/input/event_system.h"
#include "platform/ui/input/hit_test.h"

namespace {

// Tests a single point, the node's position: it must be on the screen, and the node hit there must
// lie within this one. Something else in front of that point puts the button out of reach.
bool IsWithinReach(const Node& node) {
  const Vec2 point = MainView::WorldToScreen(node.WorldPosition());
  if (!Rect{{}, Screen::Size().ToVec2()}.Contains(point)) return false;
  const Handle<Node> hit = NodeAt(point);
  return hit && hit->IsWithin(node);
}

}  // namespace

bool BackKeyButton::ClickFrontmost() {
  if (!EventSystem::IsEnabled()) return false;
  std::vector<Handle<Button>> buttons;
  for (const Node* node : DrawOrder::Nodes()) {
    const Handle<BackKeyButton> mark = node->Get<BackKeyButton>();
    // A marked node needs a Button, as the handle is used unchecked below.
    if (mark && mark->IsRunning()) buttons.push_back(node->Get<Button>());
  }
  for (const Handle<Button>& button : buttons | std::views::reverse) {
    if (!IsWithinReach(button->OwnerNode())) continue;
    button->Click();
    return true;
  }
  return false;
}
