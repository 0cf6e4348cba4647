#include "framework/screens/back_key.h"

#include "framework/screens/ui_manager.h"
#include "platform/scene/node.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/graphics/draw_order.h"

bool BackKey::Press() {
  const auto screens = UIManager::Existing();
  const Handle<Node> top = screens ? screens->GetUI(screens->NowUI()) : Handle<Node>();
  // Screens below the top one are covered by it, whatever buttons they show.
  bool isTopOrAbove = !top;
  Handle<Button> frontmost;
  for (Node* node : DrawOrder::Nodes()) {
    isTopOrAbove = isTopOrAbove || node == top.Get();
    if (!isTopOrAbove || !node->Get<BackKey>()) continue;
    if (const auto button = node->Get<Button>(); button && button->IsRunning() && button->IsInteractable()) {
      frontmost = button;
    }
  }
  if (!frontmost) return false;
  frontmost->Click();
  return true;
}
