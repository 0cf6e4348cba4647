/*
 * Moves a ring of cells along one axis and gives the ones that leave a new data index at the
 * opposite end. Init must supply the prefab and container before CreateItems fills the container,
 * binds the cells and lines them up. DoMove then shifts the cells and passes the distance to
 * UpdateItems, which reorders reelItems_ so that it keeps running from top or left.
 */
#include "framework/widgets/reel.h"

#include "core/type_name.h"
#include "framework/config/logger.h"
#include "framework/nodes/placement.h"
#include "framework/nodes/util.h"
#include "framework/widgets/recycled_items.h"
#include "platform/scene/properties.h"

void LoopScrollReel::ReelCell::UpdateObjPos(Axis dir, const std::function<float(float)>& updater) const {
  if (obj) TransformExtensions::SetLocalPositionAxis(obj, dir, updater(GetPosDir(dir)));
}

void LoopScrollReel::Describe(Properties& properties) { properties("ScrollDirection", ScrollDirection); }

void LoopScrollReel::Init(int index, Binder updateDataIndex, Handle<Node> itemPrefab, Handle<Node> contaner) {
  index_ = index;
  itemUpdateIndex_ = std::move(updateDataIndex);
  itemPrefab_ = std::move(itemPrefab);
  contaner_ = contaner ? contaner : Owner();
}

void LoopScrollReel::CreateItems(int startIndex) {
  if (!contaner_ || !itemPrefab_) return CLoger::LogWarning(TypeName(typeid(*this)) + " Dont Init!!!");
  InitInerData();
  reelItems_.clear();

  const float length = Along(contaner_->Size(), ScrollDirection);
  moveRange_ = {-length / 2, length / 2};
  const int count = ItemsToCover(length, Along(itemPrefab_->Size(), ScrollDirection));
  while (contaner_->ChildCount() < count) Util::CreateLocalObj(itemPrefab_, contaner_, {});

  // The loop above has already brought the container up to `count`, so ShowItems makes no copies
  // here; it activates, hides and answers the children.
  for (const Handle<Node>& obj : ShowItems(contaner_, itemPrefab_, count)) {
    const int posIndex = static_cast<int>(reelItems_.size());
    reelItems_.push_back({obj, startIndex + posIndex, posIndex});
    itemUpdateIndex_(obj, startIndex + posIndex, posIndex);
  }
  RestItemPos(ScrollDirection == Axis::X ? moveRange_.A : moveRange_.B);
}

void LoopScrollReel::RestItemPos(float startPos) {
  for (const ReelCell& cell : reelItems_) startPos = PlaceAgainst(cell, startPos, ReelSign());
}

void LoopScrollReel::DoMove(float distance) {
  // Recorded before the early return, so Speed() reads 0 after a move of 0.
  speed_ = distance;
  if (distance == 0) return;
  for (const ReelCell& cell : reelItems_) {
    cell.UpdateObjPos(ScrollDirection, [distance](float position) { return position + distance; });
  }
  if (allowUpdateItem_) UpdateItems(distance);
}

// Looks up the current order of reelItems_, which wrapping changes, so the argument is not a
// cell's own posIndex.
Handle<Node> LoopScrollReel::GetItem(int posIndex) const {
  return posIndex >= 0 && posIndex < std::ssize(reelItems_) ? reelItems_[posIndex].obj : nullptr;
}

void LoopScrollReel::UpdateItems(float distance) {
  moveOutItems_.clear();
  if (reelItems_.empty()) return;

  const bool toFront = distance * ReelSign() > 0;
  const ReelCell& end = toFront ? reelItems_.front() : reelItems_.back();
  const float outward = toFront ? -ReelSign() : ReelSign();
  // The edge and index are taken before the list is split, and wrapped cells continue outward from
  // them. In a vertical reel with cells of 100 and a front cell at 80 with index 0, a downward
  // move gives edge 130; the wrapped cell lands at 180 with index -1, and the next edge is 230.
  float edge = end.GetPosDir(ScrollDirection) + end.GetSizeDir(ScrollDirection) / 2 * outward;
  int dataIndex = end.dataIndex;

  for (const ReelCell& cell : std::exchange(reelItems_, {})) {
    (IsOutTheBouns(cell, distance) ? moveOutItems_ : reelItems_).push_back(cell);
  }
  for (ReelCell& cell : moveOutItems_) {
    cell.dataIndex = toFront ? --dataIndex : ++dataIndex;
    itemUpdateIndex_(cell.obj, cell.dataIndex, cell.posIndex);
    reelItems_.insert(toFront ? reelItems_.begin() : reelItems_.end(), cell);
    edge = PlaceAgainst(cell, edge, outward);
  }
}

bool LoopScrollReel::IsOutTheBouns(const ReelCell& item, float distance) const {
  const float position = item.GetPosDir(ScrollDirection);
  const float halfSize = item.GetSizeDir(ScrollDirection) / 2;
  // A cell wraps once its trailing side has passed the range, so one that is still partly inside
  // stays.
  return distance > 0 ? position - halfSize > moveRange_.B : position + halfSize < moveRange_.A;
}

float LoopScrollReel::PlaceAgainst(const ReelCell& cell, float edge, float sign) const {
  const float extent = cell.GetSizeDir(ScrollDirection) * sign;
  TransformExtensions::SetLocalPositionAxis(cell.obj, ScrollDirection, edge + extent / 2);
  return edge + extent;
}
