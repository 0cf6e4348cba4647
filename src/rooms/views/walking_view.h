// The base of the rooms in which a figure walks over the daubed cells. Its layout is a "trail-card", whose "Hints" has
// a child for each room kind.
#pragma once

#include "rooms/views/room_view.h"

namespace rooms {

class WalkingView : public RoomView {
 protected:
  static constexpr float kStepSeconds = 0.5f;
  /// The breath between one queued animation and the next.
  static constexpr float kPauseSeconds = 0.1f;

  /// Layout: Hints, and the cell template's Background, which a daub clears to show the trail.
  void InitUIEvent() override;
  void InitBingoGrideNode(BingoGridNode& cell, const Handle<Node>& object) override;
  /// Turns the cell into a piece of the trail and starts whatever the room has queued. An override ends by calling it.
  void DoNodeSelectSpecilAction(const DaubResult& result) override;

  /// Brings the figure onto its first cell, among the card's effects.
  virtual Handle<Node> PlaceFigure() = 0;
  /// The figure, placed when it is first asked for: a power's daub is shown late, so a walk can come before it.
  const Handle<Node>& Figure();
  /// Appends the figure's way along `route`, with its clip "Step" on each cell.
  void AddWalk(TweenSequence& sequence, const NodeSelectResult& daub, const BingoNodes& route,
               float stepSeconds = kStepSeconds);

  /// The first cell of that room kind.
  const BingoGridNode& CellOfKind(int kind) const;
  /// Shows a piece of the layout itself on the cell, among the card's effects.
  Handle<Node> MoveOnto(const BingoGridNode& cell, const Handle<Node>& piece) const;
  /// Has the goal strip act out the win.
  void CelebrateInStrip() const;

 private:
  Handle<Node> figure_;
  /// The index of the latest daub whose walk has been shown.
  int walkedIndex_ = 0;
};

}  // namespace rooms
