/*
 * Moves the items of one reel and keeps those taken off it hidden in a pool for reuse. A scrolling
 * spin goes from StartSpin() to SpinUpdate() frame by frame, until StopSpin() stacks the result
 * above the top item and slides the whole list down. The drop kind replaces this with a timed
 * sequence: a fall, BuildResult() and a second fall. Both rely on reelItems_ running from the top
 * item to the bottom one, and on Init() having set the row count and item height.
 */
#include "casino/slots/game/reel_spinner.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "core/type_name.h"
#include "framework/config/logger.h"
#include "framework/nodes/util.h"
#include "framework/scheduling/scheduler.h"
#include "platform/animation/tweens.h"
#include "platform/scene/frame_time.h"
#include "platform/scene/properties.h"

namespace casino {
namespace {

constexpr float kStandstillSpeed = 0.001f;
constexpr float kShortestStopSeconds = 0.3f;
constexpr float kEmptyWindowSeconds = 0.2f;

}  // namespace

void SlotReelSpinner::Describe(Properties& properties) {
  LoopScrollReel::Describe(properties);
  properties("SpinerName", SpinerName);
}

void SlotReelSpinner::Init(int index, int rowCount, Binder updateDataIndex, Handle<Node> itemTemplate,
                           Handle<Node> contaner) {
  // The template is passed on as a copy, not moved, because its size is still read below.
  Init(index, std::move(updateDataIndex), itemTemplate, std::move(contaner));
  rowCount_ = rowCount;
  itemHeight_ = Along(itemTemplate->Size(), ScrollDirection);
}

void SlotReelSpinner::StartSpin(float startSpeed, float targetSpeed, float acceleratTime) {
  startSpeed_ = startSpeed;
  targetSpeed_ = targetSpeed;
  acceleratTime_ = acceleratTime;
  acceleratUseTime_ = 0;
  // A reel that already spins only takes the new speeds and starts the ramp again; a second
  // DoStartSpin() would register SpinUpdate() twice.
  if (!std::exchange(isSpining_, true)) DoStartSpin();
}

void SlotReelSpinner::DoStartSpin() {
  // A stop may still be sliding, and its tween would pull the items back to its own positions.
  slide_.Kill();
  allowUpdateItem_ = true;
  ReleaseItems([this](const ReelCell& item) {
    const float position = item.GetPosDir(ScrollDirection);
    return position + itemHeight_ < moveRange_.A || position - itemHeight_ > moveRange_.B;
  });
  // With the old rows unmarked, GetItemByPosIndex() no longer answers with items of the last
  // result.
  for (ReelCell& item : reelItems_) item.posIndex = kPassing;
  SchudleManger::I().PerFrame({this, &SlotReelSpinner::SpinUpdate});
}

bool SlotReelSpinner::SpinUpdate(float, int) {
  float speed = targetSpeed_;
  if (acceleratUseTime_ < acceleratTime_) {
    // The time is added before the speed is worked out, since a ramp from zero would otherwise
    // count as a standstill on its first frame and end the scrolling. From 0 to 1000 in 0.5
    // seconds, the speed after 0.1 seconds is 200.
    acceleratUseTime_ += FrameTime::Delta();
    speed = std::lerp(startSpeed_, targetSpeed_, std::min(acceleratUseTime_ / acceleratTime_, 1.f));
  }
  if (std::abs(speed) < kStandstillSpeed) return false;
  DoMove(-speed * FrameTime::Delta());
  return true;
}

void SlotReelSpinner::StopSpin(float acceleratTime, bool isStopHalf) {
  if (!std::exchange(isSpining_, false)) return;
  SchudleManger::I().RemoveLoopSchudle({this, &SlotReelSpinner::SpinUpdate});
  allowUpdateItem_ = false;

  const float seconds = std::max(acceleratTime, kShortestStopSeconds);
  // The stack must be built before the distance is measured, because StopSpinDistance() looks up
  // the last result row in it.
  BuilStopReelItem(GetPerfectStopCount(seconds));
  SlideItems(-StopSpinDistance(isStopHalf), seconds, Ease::OutBack);
}

// Even braking from the current speed covers half of speed times time. At speed 2000, 0.5 seconds
// and items of 100, that is 500, or 5 items. The lower bound of one filler plus all rows makes
// sure that the last row exists.
int SlotReelSpinner::GetPerfectStopCount(float seconds) const {
  const float brakingDistance = std::abs(Speed()) * seconds / 2;
  return std::max(static_cast<int>(std::ceil(brakingDistance / itemHeight_)), rowCount_ + 1);
}

void SlotReelSpinner::BuilStopReelItem(int count) {
  // A copy, because the inserts below move the elements of the list.
  const ReelCell head = reelItems_.at(0);
  const float base = head.GetPosDir(ScrollDirection);
  for (int i = 0; i < count; ++i) {
    // One filler comes first, for the overshoot to show.
    const ReelCell item{TakeItem(), head.dataIndex - 1 - i, i >= 1 && i <= rowCount_ ? i - 1 : kFiller};
    itemUpdateIndex_(item.obj, item.dataIndex, item.posIndex);
    // The first item lands highest. With 3 rows and a count of 4, the filler lies 4 heights above
    // the old top item and rows 0, 1 and 2 lie 3, 2 and 1 above it. A larger count puts more
    // fillers between the last row and the old items.
    item.UpdateObjPos(ScrollDirection, [&](float) { return base + static_cast<float>(count - i) * itemHeight_; });
    reelItems_.insert(reelItems_.begin() + i, item);
  }
}

float SlotReelSpinner::StopSpinDistance(bool isStopHalf) const {
  const float lastRow = Along(GetItemByPosIndex(rowCount_ - 1)->LocalPosition(), ScrollDirection);
  // For a window from -150 to 150, items of 100 and the last row at 0, the distance is 100, which
  // rests that row's centre at -100 and its edge on -150. A half stop goes 150, to -150.
  return lastRow - moveRange_.A - (isStopHalf ? 0 : itemHeight_ / 2);
}

void SlotReelSpinner::MoveAllItem(int count, int dir, float time) {
  SlideItems(itemHeight_ * static_cast<float>(count * dir), time, Ease::Linear);
}

void SlotReelSpinner::SlideItems(float distance, float seconds, Ease ease) {
  std::vector<std::pair<ReelCell, float>> starts;
  // Each step of the tween places the items from these start positions, not from the step before,
  // so rounding does not add up and an overshoot returns to the exact end.
  for (const ReelCell& item : reelItems_) starts.emplace_back(item, item.GetPosDir(ScrollDirection));
  const auto place = [starts, axis = ScrollDirection](float moved) {
    for (const auto& [item, start] : starts) item.UpdateObjPos(axis, [to = start + moved](float) { return to; });
  };
  slide_ = Tweens::Value(this, 0, distance, seconds, place).Ease(ease);
}

void SlotReelSpinner::OprationItems(const Callback<int, int, Handle<Node>>& action) const {
  // Iterates over a copy, so that the action may change the reel.
  for (const ReelCell& item : std::vector(reelItems_)) action(item.dataIndex, item.posIndex, item.obj);
}

Handle<Node> SlotReelSpinner::GetItemByPosIndex(int posIndex) const {
  const auto found = std::ranges::find(reelItems_, posIndex, &ReelCell::posIndex);
  return found == reelItems_.end() ? nullptr : found->obj;
}

Handle<Node> SlotReelSpinner::TakeItem() {
  if (objectPool_.empty()) return Util::CreateLocalObj(itemPrefab_, contaner_, {});
  const Handle<Node> item = objectPool_.front();
  objectPool_.pop_front();
  item->SetActive(true);
  return item;
}

void SlotReelSpinner::ReleaseItems(const std::function<bool(const ReelCell&)>& test) {
  // The list is emptied first and the kept items are put back in their old order, which the
  // top-to-bottom rule needs.
  for (const ReelCell& item : std::exchange(reelItems_, {})) {
    if (test(item)) {
      item.obj->SetActive(false);
      objectPool_.push_back(item.obj);
    } else {
      reelItems_.push_back(item);
    }
  }
}

void SlotsDropSpinner::Describe(Properties& properties) {
  SlotReelSpinner::Describe(properties);
  properties("MoveDealy", MoveDealy);
}

void SlotsDropSpinner::CreateItems(int startIndex) {
  if (!contaner_ || !itemPrefab_) return CLoger::LogWarning(TypeName(typeid(*this)) + " Dont Init!!!");
  const float length = Along(contaner_->Size(), ScrollDirection);
  moveRange_ = {-length / 2, length / 2};
  while (contaner_->ChildCount() < RowCount()) Util::CreateLocalObj(itemPrefab_, contaner_, {});

  reelItems_.clear();
  // Children that the layout already holds are used too, even beyond the row count.
  for (const Handle<Node>& obj : contaner_->Children()) {
    reelItems_.push_back({obj, startIndex, kPassing});
    itemUpdateIndex_(obj, startIndex++, kPassing);
  }
  RestItemPos(moveRange_.B);
}

void SlotsDropSpinner::DoStartSpin() {
  allowUpdateItem_ = false;
  const float fallSeconds = startSpeed_ / 2;
  const Callback<> fall = [this, fallSeconds] { MoveDistance(-ContanerSize(), fallSeconds, MoveDealy); };
  // The wait outlasts the first fall. With a start speed of 0.8, 3 items and a delay of 0.05, the
  // last item lands after 0.5 seconds and the result is built after 0.75.
  Tweens::Sequence(this)
      .Call(fall)
      .Wait(fallSeconds + MoveDealy * static_cast<float>(reelItems_.size()) + kEmptyWindowSeconds)
      .Call(Bind(this, &SlotsDropSpinner::BuildResult))
      .Wait(MoveDealy)
      .Call(fall);
}

void SlotsDropSpinner::RemoveItemByPos(const std::vector<int>& positions) {
  ReleaseItems([&](const ReelCell& item) { return std::ranges::count(positions, item.posIndex) > 0; });
}

void SlotsDropSpinner::RemoveAllItems() {
  ReleaseItems([](const ReelCell&) { return true; });
}

int SlotsDropSpinner::DropDownBottom(float useTime) {
  float y = moveRange_.A + itemHeight_ / 2;
  // Goes from the bottom item up, so two items left in a window from -150 with a height of 100
  // fall to -100 and 0. Their position indexes stay as they are until BuildResult().
  for (const ReelCell& item : reelItems_ | std::views::reverse) {
    Tweens::MoveY(item.obj, y, useTime).Ease(Ease::InCubic);
    y += itemHeight_;
  }
  return static_cast<int>(reelItems_.size());
}

void SlotsDropSpinner::BuildResult() {
  while (std::ssize(reelItems_) < RowCount()) reelItems_.push_back({TakeItem()});
  int row = 0;
  // Rows are numbered anew in list order: with 3 rows and 2 items left, those become rows 0 and 1
  // and the added one row 2.
  for (ReelCell& item : reelItems_) {
    item.posIndex = row++;
    itemUpdateIndex_(item.obj, item.dataIndex, item.posIndex);
  }
  RestItemPos(moveRange_.B + ContanerSize());
}

void SlotsDropSpinner::MoveDistance(float distance, float time, float delay) {
  float wait = 0;
  for (const ReelCell& item : reelItems_ | std::views::reverse) {
    // The target is fixed now, from where the item lies at the call, even if its delay starts the
    // move later.
    Tweens::MoveY(item.obj, item.obj->LocalPosition().y + distance, time).Ease(Ease::InCubic).Delay(wait);
    wait += delay;
  }
}

}  // namespace casino
