#include "platform/ui/input/hit_test.h"

#include "platform/ui/graphics/camera.h"
#include "platform/ui/graphics/draw_order.h"

Handle<Node> NodeAt(Vec2 screenPoint) {
  const Handle<Graphic> graphic = DrawOrder::HitTest(MainView::ScreenToWorld(screenPoint));
  return graphic ? graphic->Owner() : nullptr;
}

Vec2 ScreenToLocal(const Node& node, Vec2 screenPoint) { return node.ToLocal(MainView::ScreenToWorld(screenPoint)); }

void PointerTarget::OnAwake() { OwnerNode().GetOrAdd<HitArea>(); }
