/*
 * Gives room views their shared moves: copying layout pieces onto cells, popping them up, flying
 * them to a target and showing one child out of several. Copies are placed by world position,
 * because the source, the cell and the parent may lie in different spaces. Flights instead use the
 * space of the item's parent, which PlaceOf works out.
 */
#include "rooms/views/room_view.h"

#include "framework/messages/message_bus.h"
#include "framework/nodes/util.h"
#include "round_engine/round/round_events.h"

namespace rooms {

Handle<Node> RoomView::CopyAt(const Handle<Node>& place, const Handle<Node>& original) const {
  return Util::CreateObj(original, TempContaner, place->WorldPosition());
}

Handle<Node> RoomView::CopyOnto(const BingoGridNode& cell, const Handle<Node>& original,
                                const Handle<Node>& parent) const {
  return Util::CreateObj(original, parent ? parent : TempContaner, cell.NodeObj->WorldPosition());
}

Handle<Node> RoomView::PopOnto(const BingoGridNode& cell, const Handle<Node>& original,
                               const Handle<Node>& parent) const {
  const Handle<Node> copy = CopyOnto(cell, original, parent);
  // The scale is set to zero before the tween is made, so that the copy does not appear at full
  // size first.
  copy->SetScale(0);
  Tweens::Scale(copy, 1, kPopSeconds).Ease(Ease::OutBack);
  return copy;
}

Handle<Node> RoomView::TurnUp(const BingoGridNode& cell, const Handle<Node>& find, const Handle<Node>& keeper) const {
  // Two copies are made at the same spot: this one stays behind, and the flyer below starts
  // exactly on top of it with its own image switched off.
  CopyOnto(cell, find, keeper ? keeper : cell.NodeObj);
  const Handle<Node> flyer = CopyOnto(cell, find);
  flyer->Require<Image>()->SetEnabled(false);
  return flyer;
}

TweenSequence RoomView::FlyTo(const Handle<Node>& item, const Handle<Node>& target, Callback<> onArrival,
                              float seconds) {
  // The target's place is worked out once, when the flight is set up. The item is held by value in
  // the callback, so the handle is still there on arrival, and it is destroyed before onArrival
  // runs.
  return Tweens::Sequence(this).Append(Tweens::Move(item, PlaceOf(target, item), seconds)).Call([item, onArrival] {
    item->Destroy();
    onArrival();
  });
}

void RoomView::Cheer() const { Require("Cheer")->SetActive(true); }

void RoomView::SendBingoFail() {
  MessageManger::SendMessage(BingoGameEvent::BingoFail, Handle<BingoPanelBaseCtrl>(this));
}

Handle<Node> ChildForKind(const Handle<Node>& list, const BingoNode& cell) {
  // Kinds count from 1 and children from 0, so kind 3 takes child 2. A plain cell, with kind -1,
  // has no child here and must be ruled out by the caller.
  return list->Child(cell.NodeSpecilType - 1);
}

void HideChildren(const Handle<Node>& parent) {
  for (const Handle<Node>& child : parent->Children()) child->SetActive(false);
}

void ShowOnly(const Handle<Node>& child) {
  // Works through the parent, so `child` must have one.
  for (const Handle<Node>& sibling : child->Parent()->Children()) sibling->SetActive(sibling == child);
}

Vec2 PlaceOf(const Handle<Node>& target, const Handle<Node>& item) {
  return item->Parent()->ToLocal(target->WorldPosition());
}

}  // namespace rooms
