/*
 * Converts screen points to the world through MainView, then asks DrawOrder what lies there and
 * Arrivals how long it has.
 */
#include "platform/ui/input/hit_test.h"

#include "platform/ui/graphics/camera.h"
#include "platform/ui/graphics/draw_order.h"
#include "platform/ui/input/arrivals.h"

Handle<Graphic> GraphicAt(Vec2 screenPoint) { return DrawOrder::HitTest(MainView::ScreenToWorld(screenPoint)); }

Handle<Node> NodeAt(Vec2 screenPoint) {
  const Handle<Graphic> graphic = GraphicAt(screenPoint);
  return graphic ? graphic->Owner() : nullptr;
}

bool HasBeenSeenAt(Vec2 screenPoint) {
  const Handle<Graphic> graphic = GraphicAt(screenPoint);
  // Where there is no graphic the answer is true, so empty space never counts as newly come.
  return !graphic || Arrivals::HasBeenSeenAt(*graphic, MainView::ScreenToWorld(screenPoint));
}

Vec2 ScreenToLocal(const Node& node, Vec2 screenPoint) { return node.ToLocal(MainView::ScreenToWorld(screenPoint)); }

void PointerTarget::OnAwake() { OwnerNode().GetOrAdd<HitArea>(); }
