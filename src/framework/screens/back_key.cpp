#include "framework/screens/back_key.h"

#include <algorithm>
#include <ranges>

#include "framework/screens/ui_manager.h"
#include "platform/scene/node.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/graphics/draw_order.h"

namespace {

/// Whether a tap at a button's centre would reach it, or its own screen at least.
enum class Reach { Button, OwnScreen, OtherScreen };

/// The screen or overlay that the node is part of: its ancestor right under the UI root, or its top node.
const Node& ScreenOf(const Node& node) {
  const Handle<Node> root = UIManager::UIRoot();
  const Node* screen = &node;
  while (screen->ParentNode() && screen->ParentNode() != root.Get()) screen = screen->ParentNode();
  return *screen;
}

Reach ReachOf(const Button& button) {
  const Node& node = button.OwnerNode();
  const Handle<Graphic> front = DrawOrder::HitTest(node.WorldRect().Center());
  if (!front) return Reach::OtherScreen;
  if (front->OwnerNode().IsWithin(node)) return Reach::Button;
  return &ScreenOf(front->OwnerNode()) == &ScreenOf(node) ? Reach::OwnScreen : Reach::OtherScreen;
}

/// Whether what takes presses in the middle of the screen is an overlay above every screen, such as a wait spinner or
/// the clouds of a change of screen, rather than a part of an open screen.
bool IsHeldByOverlay() {
  const Handle<Node> root = UIManager::UIRoot();
  if (!root) return false;
  const Handle<Graphic> front = DrawOrder::HitTest(root->WorldRect().Center());
  if (!front) return false;
  const Node& holder = ScreenOf(front->OwnerNode());
  const auto screens = UIManager::I().OpenScreens();
  return std::ranges::none_of(screens, [&](const auto& open) { return open.instance.Get() == &holder; });
}

}  // namespace

bool BackKey::Press() {
  for (Node* node : DrawOrder::Nodes() | std::views::reverse) {
    if (!node->Get<BackKey>()) continue;
    const Handle<Button> button = node->Get<Button>();
    if (!button || !button->IsRunning()) continue;
    switch (ReachOf(*button)) {
      case Reach::Button:
        // A way out that is locked for a moment does nothing, and the dialog holds on to the key all the same.
        button->Click();
        return true;
      case Reach::OwnScreen:
        // The dialog is still coming in, or covers its own way out for now.
        return true;
      case Reach::OtherScreen:
        break;
    }
  }
  // Something that holds the whole screen and has no way out of its own keeps the key until it goes, so that no screen
  // beneath it opens another.
  return IsHeldByOverlay();
}
