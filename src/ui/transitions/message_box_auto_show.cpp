/*
 * Pops a box out to its laid-out place when the owner's rectangle comes to overlap a watched one,
 * and snaps it back when they part. The place and the area are recorded once at the start, and
 * updates before that do nothing.
 */
#include "ui/transitions/message_box_auto_show.h"

#include <utility>

#include "platform/animation/tweens.h"
#include "platform/scene/properties.h"

void MsgBoxAutoShowCtrl::Describe(Properties& properties) {
  properties("messageBox", messageBox_);
  properties("startPos", startPos_);
  properties("showRect", showRect_);
  properties("aniTime", aniTime_);
}

void MsgBoxAutoShowCtrl::OnStart() {
  // Read before HideMsgBox() moves the box away from it.
  targetPos_ = messageBox_->LocalPosition();
  checkRect_ = showRect_->LocalRect();
  HideMsgBox();
}

void MsgBoxAutoShowCtrl::DoUpdate() {
  if (!HasStarted()) return;
  const Rect own = Owner()->LocalRect();
  const Vec2 corner = showRect_->ToLocal(Owner()->ToWorld(own.min));
  const bool overlaps = !checkRect_.Intersection({corner, corner + own.Size()}).IsEmpty();
  // Goes on only when the overlap has flipped, so repeated calls do not restart a running pop.
  if (std::exchange(nowIsShow_, overlaps) == overlaps) return;
  if (!overlaps) return HideMsgBox();
  popping_ = Tweens::Sequence(this)
                 .Append(Tweens::Move(messageBox_, targetPos_, aniTime_))
                 .Join(Tweens::Scale(messageBox_, 1, aniTime_));
}

void MsgBoxAutoShowCtrl::HideMsgBox() {
  popping_.Kill();
  messageBox_->SetLocalPosition(startPos_->LocalPosition());
  messageBox_->SetScale(0);
}
