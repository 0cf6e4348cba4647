// The base of the views of rooms with a goal of their own, with the moves that most of them make.
#pragma once

#include "platform/animation/tweens.h"
#include "rooms/rules/collect_rule.h"
#include "round_screen/cards/room_card_views.h"

namespace rooms {

class RoomView : public SpecialBingoPanelCtrl {
 protected:
  /// How long an item takes from its cell to its place in the goal.
  static constexpr float kFlightSeconds = 0.5f;
  /// How long a thing takes to grow from nothing, or to shrink away.
  static constexpr float kPopSeconds = 0.3f;

  /// A shown copy of `original` among the card's effects, where `place` is.
  Handle<Node> CopyAt(const Handle<Node>& place, const Handle<Node>& original) const;
  /// A shown copy of `original` on the cell, under `parent` or else among the card's effects.
  Handle<Node> CopyOnto(const BingoGridNode& cell, const Handle<Node>& original, const Handle<Node>& parent = {}) const;
  /// The same, but the copy grows from nothing.
  Handle<Node> PopOnto(const BingoGridNode& cell, const Handle<Node>& original, const Handle<Node>& parent = {}) const;
  /// Leaves a copy of `find`, a "room-find" of the layout, under `keeper` or else as part of the cell. The answer is a
  /// second one, without its tile, to be flown away.
  Handle<Node> TurnUp(const BingoGridNode& cell, const Handle<Node>& find, const Handle<Node>& keeper = {}) const;

  /// Moves `item` onto `target`, destroys it there and runs `onArrival`. It follows a card that is moved or rescaled
  /// meanwhile. The answer is the running sequence, which dies with the view.
  TweenSequence FlyTo(const Handle<Node>& item, const Handle<Node>& target, Callback<> onArrival,
                      float seconds = kFlightSeconds);

  /// Sets off the layout's "Cheer".
  void Cheer() const;
  /// Reports a card that is lost before the balls have run out. The round ends on this when no other is in play.
  void SendBingoFail();
};

/// The child that stands for the cell's room kind, in a list that begins with kind 1.
Handle<Node> ChildForKind(const Handle<Node>& list, const BingoNode& cell);

void HideChildren(const Handle<Node>& parent);
/// Shows `child` and hides its siblings.
void ShowOnly(const Handle<Node>& child);

/// Where `target` is, in the space that `item` moves in.
Vec2 PlaceOf(const Handle<Node>& target, const Handle<Node>& item);

}  // namespace rooms
