/*
 * Sends a burst of icons from one point to another. The caller fills in a MultipleFlyData and
 * calls Start(), which hands a copy to the tip manager; its sequence launches the icons at
 * intervals, and each then flies on a tween of its own. The finish callback is timed by the
 * sequence and not by the icons' landings.
 */
#include "ui/overlay/fly_burst.h"

#include <algorithm>

#include "core/helpers/fun_helper.h"
#include "framework/geometry/curves.h"
#include "framework/nodes/util.h"
#include "platform/animation/tweens.h"
#include "ui/overlay/tip_manager.h"

namespace {

constexpr float kEndScaleSeconds = 1;
/// The least that a path bows, as a share of its length along the longer axis.
constexpr float kLeastBow = 1.f / 3;

bool IsSteep(Vec2 travel) { return std::abs(travel.x) < std::abs(travel.y); }

Tween FlyCurve(const Handle<Node>& icon, const MultipleFlyData& burst) {
  Tween x = Tweens::MoveWorldX(icon, burst.endPos.x, burst.time);
  // Both axes take the same time, but the shorter one gets the InOutBack ease, which swings back
  // before the start and past the end, and so bends the path.
  Tween y = Tweens::MoveWorldY(icon, burst.endPos.y, burst.time);
  (IsSteep(burst.endPos - burst.startPos) ? x : y).Ease(Ease::InOutBack);
  return Tweens::Sequence(icon).Append(x).Join(y);
}

Tween FlyBezier(const Handle<Node>& icon, const MultipleFlyData& burst) {
  const Vec2 from = burst.startPos;
  const Vec2 to = burst.endPos;
  const Vec2 travel = to - from;
  const int across = IsSteep(travel) ? 0 : 1;
  // For a travel of (300, 30) the bow is max(30, 100) = 100, which puts the control point at (150,
  // 100) from the start. A level path thus still curves visibly.
  const float bow = std::max(std::abs(travel[across]), std::abs(travel[1 - across]) * kLeastBow);

  // Halfway along the longer axis, which makes the motion along that axis even.
  Vec2 control = from + travel / 2.f;
  control[across] = from[across] + (travel[across] < 0 ? -bow : bow);
  const auto place = [=](float t) { icon->SetWorldPosition(UMath::BezierLerp(from, control, to, t)); };
  return Tweens::Value(icon, 0, 1, burst.time, place).Ease(Ease::Linear);
}

Tween DoFlyObjFly(const Handle<Node>& icon, const MultipleFlyData& burst) {
  if (burst.moveType == FlyMoveType::Line) return Tweens::MoveWorld(icon, burst.endPos, burst.time);
  return burst.moveType == FlyMoveType::Curve ? FlyCurve(icon, burst) : FlyBezier(icon, burst);
}

void Launch(int index, const MultipleFlyData& burst, const Handle<Node>& container) {
  // A screen's own template may have gone with it since the burst began.
  if (!burst.iconTemplate) return;
  const Handle<Node> icon = Util::CreateObj(burst.iconTemplate, container, burst.startPos);
  FunHelper::SafeInvoke(burst.perStart, index, icon);
  DoFlyObjFly(icon, burst).Then([index, icon, perFinish = burst.perFinish, isDestroy = burst.isDestroy] {
    // Comes before the destruction so that the callback still gets the icon; the check afterwards
    // covers a callback that destroyed it itself.
    FunHelper::SafeInvoke(perFinish, index, icon);
    if (isDestroy && icon) icon->Destroy();
  });
}

}  // namespace

MultipleFlyData& MultipleFlyData::SetEndScale(Vec2 scale) {
  // Keeps the callback set so far and runs it first. The scaling takes its own fixed second,
  // whatever the flight time is.
  return SetPerStart([earlier = perStart, scale](int index, const Handle<Node>& icon) {
    earlier(index, icon);
    Tweens::Scale(icon, scale, kEndScaleSeconds);
  });
}

void MultipleFlyData::Start() const { TipUIManagerCtrl::I().MultipleFlyObj(*this); }

MultipleFlyData TipUIManagerCtrl::MultipleFlyObj(FlyObjType type, Vec2 startPos, Vec2 endPos, int count) {
  return {.objType = type, .count = count, .startPos = startPos, .endPos = endPos};
}

void TipUIManagerCtrl::MultipleFlyObj(MultipleFlyData flyData) {
  // No icons fly in this case, but a caller waiting for the end still hears of it, at once.
  if (IsPlain()) return FunHelper::SafeInvoke(flyData.finish);
  if (!flyData.iconTemplate) flyData.iconTemplate = mulitpFlyObjs_->Find(EnumName(flyData.objType));
  if (!flyData.iconTemplate) return;

  TweenSequence burst = Tweens::Sequence(this);
  for (int i = 0; i < std::min(flyData.count, flyData.maxCount); ++i) {
    // The data is captured by value because the launches happen after this method has returned.
    burst.Call([this, i, flyData] { Launch(i, flyData, tempObj_); }).Wait(flyData.interval);
  }
  // An interval follows the last launch too: five icons 0.1 s apart with a flight of 1 s land by
  // 1.4 s, and finish runs at 1.5 s.
  burst.Wait(flyData.time).Call([finish = flyData.finish] { FunHelper::SafeInvoke(finish); });
}
