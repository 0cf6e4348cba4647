/*
 * Gives room views their shared handling of nodes, such as copying a template onto a cell and
 * flying it to a target. FlyTo relies on PlaceOf to turn the target's world position into the
 * local space of the item's parent.
 */
#include "bingo/rooms/views/room_view.h"

#include "framework/nodes/util.h"

namespace rooms {

Handle<Node> RoomView::CopyOnto(const BingoGridNode& cell, const Handle<Node>& original,
                                const Handle<Node>& parent) const {
  return Util::CreateObj(original, parent ? parent : TempContaner, cell.NodeObj->WorldPosition());
}

TweenSequence RoomView::FlyTo(const Handle<Node>& item, const Handle<Node>& target, Callback<> onArrival,
                              float seconds) {
  // The destination is worked out now, so a target that moves later isn't followed. The item is
  // destroyed before onArrival runs, which therefore must not count on it.
  return Tweens::Sequence(this).Append(Tweens::Move(item, PlaceOf(target, item), seconds)).Call([item, onArrival] {
    item->Destroy();
    onArrival();
  });
}

Handle<Node> ChildForKind(const Handle<Node>& list, const BingoNode& cell) {
  // Kinds count from 1 and children from 0, so kind 3 takes child 2.
  return list->Child(cell.NodeSpecilType - 1);
}

void HideChildren(const Handle<Node>& parent) {
  for (const Handle<Node>& child : parent->Children()) child->SetActive(false);
}

Vec2 PlaceOf(const Handle<Node>& target, const Handle<Node>& item) {
  return item->Parent()->ToLocal(target->WorldPosition());
}

}  // namespace rooms
