#include "framework/screens/back_key.h"

#include <ranges>

#include "platform/scene/node.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/graphics/draw_order.h"

namespace {

/// The button is not covered at its centre by anything that takes presses.
bool IsInReach(const Button& button) {
  const Node& node = button.OwnerNode();
  const Handle<Graphic> front = DrawOrder::HitTest(node.WorldRect().Center());
  return front && front->OwnerNode().IsWithin(node);
}

}  // namespace

bool BackKey::Press() {
  Handle<Button> frontmost;
  for (Node* node : DrawOrder::Nodes() | std::views::reverse) {
    if (!node->Get<BackKey>()) continue;
    const Handle<Button> button = node->Get<Button>();
    if (button && button->IsRunning() && button->IsInteractable() && IsInReach(*button)) {
      frontmost = button;
      break;
    }
  }
  if (!frontmost) return false;
  frontmost->Click();
  return true;
}
