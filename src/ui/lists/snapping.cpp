/*
 * Passes drags through to the looping list and, when one ends, checks frame by frame until the
 * list is slow, then glides the item nearest to fixCenter onto that point. fixPosState_ ties the
 * steps together: a per-frame callback stops itself once the state is no longer its own, so a new
 * drag ends a wait or a glide just by setting None. The class at the end feeds the same controller
 * from another node.
 */
#include "ui/lists/snapping.h"

#include <algorithm>
#include <utility>

#include "framework/scheduling/scheduler.h"
#include "platform/scene/frame_time.h"
#include "platform/scene/properties.h"

namespace {
float SquaredLength(Vec2 vector) { return glm::dot(vector, vector); }

/// Calls it in every frame, counting its time from now even if it was being called already.
void RestartPerFrame(const LoopFunction& step) {
  SchudleManger::I().RemoveLoopSchudle(step);
  SchudleManger::I().PerFrame(step);
}
}  // namespace

void FixPosScrollRectCtrl::Describe(Properties& properties) {
  properties("scrollRect", scrollRect);
  properties("fixCenter", fixCenter);
  properties("fixPosMaxUseTime", fixPosMaxUseTime);
  properties("itemHalfLength", itemHalfLength);
}

void FixPosScrollRectCtrl::OnBeginDrag(const PointerEvent& event) {
  fixPosState_ = FixPosState::None;
  if (scrollRect) scrollRect->OnBeginDrag(event);
}

void FixPosScrollRectCtrl::OnDrag(const PointerEvent& event) {
  fixPosState_ = FixPosState::None;
  if (scrollRect) scrollRect->OnDrag(event);
}

void FixPosScrollRectCtrl::OnEndDrag(const PointerEvent& event) {
  if (scrollRect) scrollRect->OnEndDrag(event);
  fixPosState_ = FixPosState::WaitFixPos;
  RestartPerFrame({this, &FixPosScrollRectCtrl::WaitUntilSlow});
}

bool FixPosScrollRectCtrl::WaitUntilSlow(float, int) {
  if (fixPosState_ != FixPosState::WaitFixPos || !scrollRect || scrollItems.empty()) return false;
  // Both sides are squares. With itemHalfLength 100 and 1/60 s a frame the limit is about 167, so
  // the wait ends at roughly 13 units a frame.
  if (SquaredLength(scrollRect->velocity) > itemHalfLength * itemHalfLength * FrameTime::Delta()) return true;
  FixPosition();
  return false;
}

Vec2 FixPosScrollRectCtrl::OffsetToCenter(const Node& item) const {
  return fixCenter - scrollRect->Owner()->ToLocal(item.WorldPosition());
}

void FixPosScrollRectCtrl::FixPosition() {
  // Dead handles must go first, because the distance below dereferences each item.
  std::erase_if(scrollItems, [](const Handle<Node>& item) { return !item; });
  if (!scrollRect || scrollItems.empty()) return;
  const auto distance = [this](const Handle<Node>& item) { return SquaredLength(OffsetToCenter(*item)); };
  JumpToItem(*std::ranges::min_element(scrollItems, {}, distance), fixPosMaxUseTime);
}

void FixPosScrollRectCtrl::JumpToItem(const Handle<Node>& target, float useTime) {
  if (!scrollRect || !target || std::ranges::find(scrollItems, target) == scrollItems.end()) return;
  selectItem = target;
  // A fling that still coasts would add its own movement to the glide.
  scrollRect->velocity = {};
  fixOffset_ = OffsetToCenter(*target);
  fixMoved_ = {};
  const float fullWay = itemHalfLength * itemHalfLength;
  // Within half an item the time shrinks with the square of the way: 50 of 100 units take a
  // quarter of useTime. An offset of 0 takes 0 s, so StepGlide arrives at once and never divides
  // by it.
  fixPosUseTime_ = SquaredLength(fixOffset_) < fullWay ? useTime * SquaredLength(fixOffset_) / fullWay : useTime;
  fixPosState_ = FixPosState::FixPosing;
  RestartPerFrame({this, &FixPosScrollRectCtrl::StepGlide});
}

bool FixPosScrollRectCtrl::StepGlide(float elapsed, int) {
  if (fixPosState_ != FixPosState::FixPosing || !scrollRect) return false;
  const bool arrived = elapsed >= fixPosUseTime_;
  const Vec2 due = arrived ? fixOffset_ : fixOffset_ * elapsed / fixPosUseTime_;
  // DoMoveItems takes a step, so the part already made is subtracted: if 10 units were due last
  // frame and 25 are now, the list moves 15.
  scrollRect->DoMoveItems(due - std::exchange(fixMoved_, due));
  FixUpdate();
  if (arrived) OnFixFinish(selectItem);
  return !arrived;
}

void FixPosScrollRectEventBloack::Describe(Properties& properties) {
  properties("fixPosScrollRectCtrl", fixPosScrollRectCtrl);
}

void FixPosScrollRectEventBloack::OnBeginDrag(const PointerEvent& event) {
  if (fixPosScrollRectCtrl) fixPosScrollRectCtrl->OnBeginDrag(event);
}

void FixPosScrollRectEventBloack::OnDrag(const PointerEvent& event) {
  if (fixPosScrollRectCtrl) fixPosScrollRectCtrl->OnDrag(event);
}

void FixPosScrollRectEventBloack::OnEndDrag(const PointerEvent& event) {
  if (fixPosScrollRectCtrl) fixPosScrollRectCtrl->OnEndDrag(event);
}
