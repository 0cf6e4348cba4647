/*
 * Builds screen slides and curved moves out of tweens. The slides share two helpers: one moves a
 * screen from where it is, the other first places it outside and then brings it to the origin of
 * its parent's space. Both curved moves share a third, which differs only in the setter and the
 * starting point it is given.
 */
#include "ui/motion/transform_animation.h"

#include "core/helpers/fun_helper.h"
#include "framework/geometry/curves.h"
#include "framework/screens/ui_manager.h"
#include "platform/animation/tweens.h"

namespace TransformAnimation {
namespace {

// With a root of 1080 by 1920, the top is (0, 1920) and the bottom (0, -1920): one full root
// height from the centre.
Vec2 AboveOrBelow(bool isTop) { return UIManager::RootSize() * Vec2(0, isTop ? 1 : -1); }
Vec2 Beside(bool isLeft) { return UIManager::RootSize() * Vec2(isLeft ? -1 : 1, 0); }

void SlideTo(const Handle<Node>& ui, Vec2 to, float time, const Callback<>& callBack) {
  // The callback is captured by copy, because the caller's reference may be gone when the slide
  // ends.
  Tweens::Move(ui, to, time).Then([callBack] { FunHelper::SafeInvoke(callBack); });
}

void SlideIn(const Handle<Node>& ui, Vec2 from, float time, const Callback<>& callBack) {
  ui->SetLocalPosition(from);
  SlideTo(ui, {}, time, callBack);
}

Tween Curved(const Handle<Node>& obj, void (Node::*place)(Vec2), Vec2 start, Vec2 center, Vec2 end, float time) {
  // The tween runs t from 0 to 1, and the start stays as it was at the call. From (0, 0) to (200,
  // 0) with center (100, 200), the halfway point is (100, 100): the curve is pulled toward center
  // but does not reach it.
  return Tweens::Value(obj, 0, 1, time, [=](float t) { ((*obj).*place)(UMath::BezierLerp(start, center, end, t)); });
}

}  // namespace

void UIVertAniOut(const Handle<Node>& ui, float time, bool isTop, const Callback<>& callBack) {
  SlideTo(ui, AboveOrBelow(isTop), time, callBack);
}

void UIVertAniInto(const Handle<Node>& ui, float time, bool isTop, const Callback<>& callBack) {
  SlideIn(ui, AboveOrBelow(isTop), time, callBack);
}

void UIHoriAniOut(const Handle<Node>& ui, float time, bool isLeft, const Callback<>& callBack) {
  SlideTo(ui, Beside(isLeft), time, callBack);
}

void UIHoriAniInto(const Handle<Node>& ui, float time, bool isLeft, const Callback<>& callBack) {
  SlideIn(ui, Beside(isLeft), time, callBack);
}

Tween DoBezierMove(const Handle<Node>& obj, Vec2 end, Vec2 center, float time) {
  return Curved(obj, &Node::SetWorldPosition, obj->WorldPosition(), center, end, time);
}

Tween DoLocalBezierMove(const Handle<Node>& obj, Vec2 end, Vec2 center, float time) {
  return Curved(obj, &Node::SetLocalPosition, obj->LocalPosition(), center, end, time);
}

}  // namespace TransformAnimation
