/*
 * Works out the shown and hidden values of a node and hands the tweens between them to the base
 * class. The two that move the node measure it in OnStart() before calling the base's, since that
 * one may at once put the node into its hidden pose and the laid-out place would be lost.
 * ShowPose() and ShowSwapAni() must lead to the same values, one at once and the other over
 * UseTime.
 */
#include "ui/transitions/swapers.h"

#include "framework/nodes/placement.h"
#include "framework/scheduling/scheduler.h"
#include "framework/screens/ui_manager.h"
#include "platform/animation/tweens.h"
#include "platform/scene/properties.h"

using namespace TransformExtensions;

void TransformSwaper::Describe(Properties& properties) {
  ShowHideSwaper::Describe(properties);
  properties("HideObj", HideObj);
  properties("IsLocal", IsLocal);
  properties("HasPosition", HasPosition);
  properties("HasRotaion", HasRotaion);
  properties("HasScale", HasScale);
  properties("ReInitTime", ReInitTime);
}

void TransformSwaper::OnStart() {
  ReadPoses();
  ShowHideSwaper::OnStart();
  // The owner's pose at that moment becomes the shown one, so the node should be shown and at rest
  // by then.
  if (ReInitTime > 0) SchudleManger::I().Schudle(Bind(this, &TransformSwaper::ReadPoses), ReInitTime);
}

void TransformSwaper::ReadPoses() {
  // The values then keep their defaults, 1 for shown and 0 for hidden, which for a scale lets the
  // node grow from nothing.
  if (!HideObj) return;
  if (HasPosition) PositionValue = {GetPosition(Owner(), IsLocal), GetPosition(HideObj, IsLocal)};
  if (HasRotaion) RotaionValue = {GetRotaion(Owner(), IsLocal), GetRotaion(HideObj, IsLocal)};
  if (HasScale) ScaleValue = {Owner()->Scale3(), HideObj->Scale3()};
}

void TransformSwaper::ShowPose(bool isShow) {
  if (HasPosition) SetPosition(Owner(), PositionValue.GetValue(isShow), IsLocal);
  if (HasRotaion) SetRotaion(Owner(), RotaionValue.GetValue(isShow), IsLocal);
  if (HasScale) Owner()->SetScale3(ScaleValue.GetValue(isShow));
}

void TransformSwaper::ShowSwapAni(bool isShow) {
  if (HasPosition) {
    const Vec2 to(PositionValue.GetValue(isShow));
    Run(IsLocal ? Tweens::Move(Owner(), to, UseTime) : Tweens::MoveWorld(Owner(), to, UseTime));
  }
  if (HasRotaion) {
    const Vec3 to = RotaionValue.GetValue(isShow);
    // In world space the turn is about z alone, whereas ShowPose() sets all three angles.
    Run(IsLocal ? Tweens::Rotate(Owner(), to, UseTime) : Tweens::RotateWorld(Owner(), to.z, UseTime));
  }
  if (HasScale) Run(Tweens::Scale(Owner(), Vec2(ScaleValue.GetValue(isShow)), UseTime));
}

void UIPositionSwaper::Describe(Properties& properties) {
  ShowHideSwaper::Describe(properties);
  properties("AniAxis", AniAxis);
  properties("AniType", AniType);
  properties("AniDir", AniDir);
}

void UIPositionSwaper::OnStart() {
  showPos_ = Owner()->AnchoredPosition();
  // The shift is found in local space and added to the anchored position, as both change by the
  // same amount while the anchors rest.
  hidePos_ = showPos_ + HiddenLocalPosition() - Owner()->LocalPosition();
  ShowHideSwaper::OnStart();
}

Vec2 UIPositionSwaper::HiddenLocalPosition() const {
  const Node& node = OwnerNode();
  const Handle<Node> root = UIManager::UIRoot();
  if (AniType == AniTypeEnum::In2Out) return node.Parent()->ToLocal(root->WorldPosition());

  const float onRoot = Along(root->ToLocal(node.WorldPosition()), AniAxis);
  // On the root's centre line neither edge is nearer, so the node hides at 0 along the axis in its
  // parent's space.
  if (AniDir == AniDirEnum::Auto && onRoot == 0) return WithAxis(node.LocalPosition(), AniAxis, 0);
  // A show that moves towards smaller values has to begin beyond the far, larger edge, and the
  // other way round.
  const bool hidesBeyondFarEdge = AniDir == AniDirEnum::Auto ? onRoot > 0 : AniDir == AniDirEnum::ToSmall;
  // Half the root reaches its edge, and the node's full size clears it for a pivot at either end.
  // With a root of 1000, a node of 200 and onRoot at 300, reach is 700 and the shift 400, which
  // puts the pivot at 700, past the edge at 500.
  const float reach = Along(node.Size() + root->Size() / 2.f, AniAxis);
  return node.LocalPosition() + WithAxis(Vec2(), AniAxis, (hidesBeyondFarEdge ? reach : -reach) - onRoot);
}

void UIPositionSwaper::ShowPose(bool isShow) { Owner()->SetAnchoredPosition(isShow ? showPos_ : hidePos_); }

void UIPositionSwaper::ShowSwapAni(bool isShow) {
  Run(Tweens::MoveAnchored(Owner(), isShow ? showPos_ : hidePos_, UseTime));
}

void UIAlphaSwaper::Describe(Properties& properties) {
  ShowHideSwaper::Describe(properties);
  properties("ShowAlpha", SwapValue.Show);
  properties("HideAlpha", SwapValue.Hide);
  properties("IsCanvasGroup", IsCanvasGroup);
  properties("IsGraphic", IsGraphic);
}

void UIAlphaSwaper::ShowPose(bool isShow) {
  const float alpha = SwapValue.GetValue(isShow);
  if (const auto group = Owner()->Get<CanvasGroup>(); group && IsCanvasGroup) group->SetAlpha(alpha);
  if (const auto graphic = Owner()->Get<Graphic>(); graphic && IsGraphic) graphic->SetAlpha(alpha);
}

void UIAlphaSwaper::ShowSwapAni(bool isShow) {
  const float alpha = SwapValue.GetValue(isShow);
  if (IsCanvasGroup) Run(Tweens::Fade(Owner()->Get<CanvasGroup>(), alpha, UseTime));
  if (IsGraphic) Run(Tweens::Fade(Owner()->Get<Graphic>(), alpha, UseTime));
}
