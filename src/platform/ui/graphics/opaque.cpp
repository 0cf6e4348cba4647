/*
 * Shrinks the node's rectangle by the inset, returning a default Rect when the remainder is empty.
 */
#include "platform/ui/graphics/opaque.h"

#include "platform/scene/properties.h"

Rect Opaque::Area() const {
  const Rect rect = OwnerNode().LocalRect();
  const Rect area{rect.min + Vec2(inset_.left, inset_.bottom), rect.max - Vec2(inset_.right, inset_.top)};
  return area.IsEmpty() ? Rect{} : area;
}

void Opaque::Describe(Properties& properties) { properties("inset", inset_); }
