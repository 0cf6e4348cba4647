/*
 * Walks a figure along daubed cells. Special cells get a hint when the card is built, and a daub
 * hides the cell's background, hint included, before the animation queue starts. Queued tasks then
 * use AddWalk to append steps to their sequence, and the figure is created by whichever step asks
 * for it first.
 */
#include "rooms/views/walking_view.h"

#include <algorithm>

#include "platform/animation/animation.h"
#include "rooms/views/cell_hints.h"

namespace rooms {

void WalkingView::InitUIEvent() {
  RoomView::InitUIEvent();
  // These two results are dropped: the parts are asked for at set-up, before a cell or a daub
  // needs them.
  Require("Hints");
  NodePrefab->Require("Background");
}

void WalkingView::InitBingoGrideNode(BingoGridNode& cell, const Handle<Node>& object) {
  RoomView::InitBingoGrideNode(cell, object);
  if (IsSpecial(*cell.NodeData)) ShowHint(cell, ChildForKind(Require("Hints"), *cell.NodeData));
}

void WalkingView::DoNodeSelectSpecilAction(const DaubResult& result) {
  CellOf(*result).background->SetActive(false);
  DoNodeSelectAniamtion();
  RoomView::DoNodeSelectSpecilAction(result);
}

const Handle<Node>& WalkingView::Figure() {
  // Placing happens once; later calls return the same handle, so walks continue from wherever the
  // figure stands.
  if (!figure_) figure_ = PlaceFigure();
  return figure_;
}

void WalkingView::AddWalk(TweenSequence& sequence, const NodeSelectResult& daub, const BingoNodes& route,
                          float stepSeconds) {
  // A walk that a later one has overtaken would leave the figure behind.
  if (route.empty() || daub.Index < walkedIndex_) return;
  // Only an older daub is turned away, so one daub may append several walks. After a walk for daub
  // 5, another for 5 is added but one for 4 is skipped. An empty route leaves the index alone.
  walkedIndex_ = daub.Index;
  const Handle<Node> figure = Figure();
  for (const BingoGridNode* cell : BingoNodeToGridNodes(route)) {
    sequence.Call([figure] { figure->Require<Animation>()->Play("Step"); })
        .Append(Tweens::Move(figure, PlaceOf(cell->NodeObj, figure), stepSeconds).Ease(Ease::InOutSine));
  }
}

const BingoGridNode& WalkingView::CellOfKind(int kind) const {
  // The search result is dereferenced at once, so the card must hold a cell of this kind.
  return **std::ranges::find(Grid()->AllNodes(), kind,
                             [](const BingoGridNode* cell) { return cell->NodeData->NodeSpecilType; });
}

Handle<Node> WalkingView::MoveOnto(const BingoGridNode& cell, const Handle<Node>& piece) const {
  // This moves the piece itself and makes no copy, so a second call takes it away from the earlier
  // cell. The parent is changed first, so that the world position is set under the final one.
  piece->SetParent(TempContaner);
  piece->SetWorldPosition(cell.NodeObj->WorldPosition());
  piece->SetActive(true);
  return piece;
}

void WalkingView::CelebrateInStrip() const { Require<Animation>("Strip")->Play("Win"); }

}  // namespace rooms
