/*
 * Scrolls a list through a small pool of items, carrying the one at the trailing end round to the
 * other and giving it the next index. Dragging, the glide after release and a jump to an index all
 * go through DoMoveItems(), which shifts the pool, recycles and then announces the move. A drag or
 * a jump stops an earlier jump, and a jump clears the velocity, so that two motions do not add up.
 */
#include "ui/lists/looping_list.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "framework/scheduling/scheduler.h"
#include "framework/widgets/recycled_items.h"
#include "platform/scene/log.h"
#include "platform/scene/properties.h"

namespace {
// After 14 frames about half of the speed is left.
constexpr float kSpeedKeptPerFrame = 0.95f;
constexpr float kRestingSpeedSquared = 0.001f;
/// A gap at an end that is no wider than this is rounding, and brings no item round.
constexpr float kGapTolerance = 0.01f;
}  // namespace

void LoopDynamicScrollRect::Describe(Properties& properties) {
  properties("direction", direction);
  properties("content", content);
}

void LoopDynamicScrollRect::Init(int itemCount, UpdateDataIndex updateDataIndex, Handle<Node> itemPrefab) {
  itemDataCount_ = itemCount;
  updateDataIndex_ = std::move(updateDataIndex);
  itemPrefab_ = std::move(itemPrefab);
  isInit_ = true;
  DoInit();
}

void LoopDynamicScrollRect::DoInit() {
  if (!isInit_) return;
  if (!itemPrefab_) return Log::Error("ItemPrefab or ScrollRect is null");
  CalculateRectData();
  CreateItems();
}

void LoopDynamicScrollRect::CalculateRectData() {
  const float length = std::abs(Along(Content()->Size()));
  itemSize_ = std::abs(Along(itemPrefab_->Size()));
  // The size is a divisor here and in StepGlide().
  if (itemSize_ == 0) throw std::invalid_argument("A recycled item needs a size");
  halfLength_ = length / 2;
  // One item more than fits, to be the one that comes round: a length of 400 with items of 100
  // gives 5.
  itemShowCount_ = static_cast<int>(length / itemSize_) + 1;
}

void LoopDynamicScrollRect::CreateItems() {
  itemList_.clear();
  // Puts the first item's edge on the near end: 100 / 2 - 200 = -150 for its centre.
  float place = itemSize_ / 2 - halfLength_;
  for (const Handle<Node>& obj : ShowItems(Content(), itemPrefab_, std::min(itemShowCount_, itemDataCount_))) {
    // Changes only the part along the list, so an item keeps its offset across it.
    obj->SetLocalPosition(obj->LocalPosition() + Forward() * (place - Along(obj->LocalPosition())));
    itemList_.push_back({obj});
    place += itemSize_;
  }
  ResetDataIndex(0);
}

void LoopDynamicScrollRect::Renumber(int startIndex) {
  for (DymicScrollItem& item : itemList_) item.dataIndex = startIndex++;
}

void LoopDynamicScrollRect::ResetDataIndex(int startIndex) {
  // All indexes are set before the first report goes out.
  Renumber(startIndex);
  for (std::size_t i = 0; i < itemList_.size(); ++i) Report(itemList_[i]);
}

void LoopDynamicScrollRect::OnBeginDrag(const PointerEvent& event) {
  StopGlide();
  curStartPos_ = ScreenToLocal(*Content(), event.position);
  velocity = {};
  isDraging_ = true;
}

void LoopDynamicScrollRect::OnDrag(const PointerEvent& event) {
  const Vec2 point = ScreenToLocal(*Content(), event.position);
  // A snapping controller on the same node passes on a step that the list has had already.
  if (point == curStartPos_) return;
  // The last step of the drag becomes the speed at which the list glides on.
  velocity = Forward() * Along(point - std::exchange(curStartPos_, point));
  DoMoveItems(velocity);
}

void LoopDynamicScrollRect::OnLateUpdate() {
  if (isDraging_ || velocity == Vec2()) return;
  velocity *= kSpeedKeptPerFrame;
  if (glm::dot(velocity, velocity) < kRestingSpeedSquared) {
    velocity = {};
  } else {
    DoMoveItems(velocity);
  }
}

void LoopDynamicScrollRect::DoMoveItems(Vec2 speed) {
  if (itemList_.empty()) return;
  for (const DymicScrollItem& item : itemList_) item.obj->SetLocalPosition(item.obj->LocalPosition() + speed);
  Recycle(Along(speed));
  onMove(speed);
}

void LoopDynamicScrollRect::Recycle(float moved) {
  // The last item's centre when its outer edge meets the end of the view: 200 - 50 - 0.01 =
  // 149.99. One call recycles one item at most.
  const float reach = halfLength_ - itemSize_ / 2 - kGapTolerance;
  // Copies, because the entry is removed from the list before it is added at the other end.
  DymicScrollItem first = itemList_.front();
  DymicScrollItem last = itemList_.back();
  if (moved < 0 && Along(last.obj->LocalPosition()) < reach) {
    PlaceBeside(first, last, 1);
    itemList_.pop_front();
    Report(itemList_.emplace_back(first));
  } else if (moved > 0 && Along(first.obj->LocalPosition()) > -reach) {
    PlaceBeside(last, first, -1);
    itemList_.pop_back();
    Report(itemList_.emplace_front(last));
  }
}

void LoopDynamicScrollRect::PlaceBeside(DymicScrollItem& item, const DymicScrollItem& neighbour, int side) const {
  item.obj->SetLocalPosition(neighbour.obj->LocalPosition() + Forward() * itemSize_ * static_cast<float>(side));
  // Not wrapped here: going back from index 0 gives -1.
  item.dataIndex = neighbour.dataIndex + side;
}

void LoopDynamicScrollRect::JumpToDataIndex(int index, float time) {
  if (itemList_.empty() || itemList_.front().dataIndex == index) return;
  const auto poolSize = static_cast<int>(itemList_.size());
  // A far jump glides one pool's length only, in which every item comes round and reports its final index.
  const int steps = std::clamp(index - itemList_.front().dataIndex, -poolSize, poolSize);
  // With 5 items, index 2 in front and a jump to 50, steps is 5 and the pool is renumbered from
  // 45. Five recyclings later 50 is in front. Nothing is reported for the interim numbers.
  Renumber(index - steps);
  StopGlide();
  velocity = {};
  glide_ = {.distance = -itemSize_ * static_cast<float>(steps), .seconds = time};
  SchudleManger::I().PerFrame({this, &LoopDynamicScrollRect::StepGlide});
}

bool LoopDynamicScrollRect::StepGlide(float elapsed, int) {
  if (isDraging_) return false;
  // Also true at once for a time of 0, which keeps that out of the division.
  const bool arrived = elapsed >= glide_.seconds;
  const float due = arrived ? glide_.distance : glide_.distance * elapsed / glide_.seconds;
  // The step is what is due in total less what was done, so rounding does not build up and the
  // glide ends at its full distance.
  const float step = due - std::exchange(glide_.travelled, due);
  // In moves of an item at most, or a quick glide would outrun the recycling.
  const auto moves = static_cast<int>(std::ceil(std::abs(step) / itemSize_));
  // A step of 250 with items of 100 makes 3 moves, and a step of 0 makes none. A callback during a
  // move may destroy the list, hence the test each time.
  for (int i = 0; i < moves && IsAlive(); ++i) DoMoveItems(Forward() * step / static_cast<float>(moves));
  return !arrived;
}

void LoopDynamicScrollRect::StopGlide() {
  SchudleManger::I().RemoveLoopSchudle(LoopFunction(this, &LoopDynamicScrollRect::StepGlide));
}
