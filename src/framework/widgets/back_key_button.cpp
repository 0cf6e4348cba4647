#include "framework/widgets/back_key_button.h"

#include <ranges>

#include "platform/ui/controls/button.h"
#include "platform/ui/graphics/draw_order.h"
#include "platform/ui/input/event_system.h"

namespace {

bool IsWithinReach(const Node& node) {
  const Handle<Graphic> hit = DrawOrder::HitTest(node.WorldPosition());
  return hit && hit->OwnerNode().IsWithin(node);
}

}  // namespace

bool BackKeyButton::ClickFrontmost() {
  if (!EventSystem::IsEnabled()) return false;
  std::vector<Handle<Button>> buttons;
  for (const Node* node : DrawOrder::Nodes()) {
    const Handle<BackKeyButton> mark = node->Get<BackKeyButton>();
    if (mark && mark->IsRunning()) buttons.push_back(node->Get<Button>());
  }
  for (const Handle<Button>& button : buttons | std::views::reverse) {
    if (!IsWithinReach(button->OwnerNode())) continue;
    button->Click();
    return true;
  }
  return false;
}
