// The overlay's rising texts and its pointing hand.
#include "framework/animation/clip_helpers.h"
#include "framework/nodes/children.h"
#include "framework/nodes/util.h"
#include "platform/animation/tweens.h"
#include "ui/overlay/tip_manager.h"
#include "ui/text/icon_value.h"

namespace {

constexpr float kTextSeconds = 1;
constexpr float kIconTextSeconds = 1.5f;
constexpr float kFadeSeconds = 0.3f;
constexpr float kFadeOutAtSeconds = 1.2f;
/// The hand is mirrored further right or down than this share of the screen from its centre.
constexpr float kMirrorBeyond = 0.25f;

/// Between a text that comes to rest under a node and that node's lower edge.
constexpr float kGapUnder = 4;
/// The part of a text's flight to a counter that it spends rising.
constexpr float kRiseShare = 0.4f;

void FadeInAndOut(const Handle<Node>& tip) {
  if (const auto group = tip->Get<CanvasGroup>()) {
    group->SetAlpha(0);
    Tweens::Fade(group, 1, kFadeSeconds);
    Tweens::Fade(group, 0, kFadeSeconds).Delay(kFadeOutAtSeconds);
  }
}

/// An active copy of a text template at a position in the world, showing `text` in each of its texts.
Handle<Node> CopyWithText(const Handle<Node>& textTemplate, const Handle<Node>& container, Vec2 position,
                          const std::string& text) {
  const Handle<Node> tip = Util::CreateObj(textTemplate, container, position);
  TransformExtensions::DepthForeach<Text>(
      tip, [&](Text& label) { label.SetText(text); }, /*includeInactive=*/false);
  return tip;
}

void RiseAndVanish(const Handle<Node>& tip, float height, float seconds) {
  FadeInAndOut(tip);
  Tweens::MoveY(tip, tip->LocalPosition().y + height, seconds).Ease(Ease::OutCirc).Then([tip] { tip->Destroy(); });
}

}  // namespace

void TipUIManagerCtrl::ShowFlyText(Vec2 position, const std::string& text, const Handle<Node>& container) {
  ShowFlyText(position, text, kDefaultRise, container);
}

void TipUIManagerCtrl::ShowFlyText(Vec2 position, const std::string& text, float moveheight,
                                   const Handle<Node>& container, const Handle<Node>& textTemplate) {
  if (IsPlain()) return;
  const Handle<Node> tip =
      CopyWithText(textTemplate ? textTemplate : flyTipText_, container ? container : tempObj_, position, text);
  RiseAndVanish(tip, moveheight, kTextSeconds);
}

void TipUIManagerCtrl::ShowFlyTextUnder(Vec2 position, const std::string& text, const Handle<Node>& target) {
  if (IsPlain()) return;
  const Handle<Node> tip = CopyWithText(flyTipText_, tempObj_, position, text);
  const Rect under = target->WorldRect();
  const Vec2 rest{under.Center().x, under.min.y - kGapUnder - tip->WorldRect().Height() / 2};
  FadeInAndOut(tip);
  // Straight up and then along, under the bar: a slant from a far counter would cross the titles between.
  Tweens::MoveWorldY(tip, rest.y, kTextSeconds * kRiseShare).Ease(Ease::OutQuad).Then([tip, rest] {
    Tweens::MoveWorldX(tip, rest.x, kTextSeconds * (1 - kRiseShare)).Ease(Ease::OutCirc).Then([tip] {
      tip->Destroy();
    });
  });
}

void TipUIManagerCtrl::ShowFlyIconText(Vec2 position, const SpriteRef& sprite, const std::string& text,
                                       const Handle<Node>& textTemplate) {
  ShowFlyIconText(position, sprite, text, kDefaultRise, textTemplate);
}

void TipUIManagerCtrl::ShowFlyIconText(Vec2 position, const SpriteRef& sprite, const std::string& text,
                                       float moveheight, const Handle<Node>& textTemplate,
                                       const Handle<Node>& container) {
  if (IsPlain()) return;
  const Handle<Node> tip =
      Util::CreateObj(textTemplate ? textTemplate : flyIconText_, container ? container : tempObj_, position);
  IconValueCtrl::SetActiveIcon(tip, sprite != nullptr);
  IconValueCtrl::SetIconValue(tip, sprite, text);
  RiseAndVanish(tip, moveheight, kIconTextSeconds);
}

void TipUIManagerCtrl::ShowTipHand(Vec2 position) {
  if (IsPlain()) return;
  handTip_->SetActive(true);
  handTip_->SetWorldPosition(position);
  SetHandLocalPos(handTip_, position);
  AnimationExtension::OrderPlay(handTip_->GetInTree<Animation>());
}

void TipUIManagerCtrl::HiddenHandTip() {
  if (!IsPlain()) handTip_->SetActive(false);
}

Handle<Node> TipUIManagerCtrl::GetHandTip(const Handle<Node>& container, Vec2 position) {
  if (!container || IsPlain()) return {};
  const Handle<Node> copy = Util::CreateObj(handTip_, container, position);
  SetHandLocalPos(copy, position);
  return copy;
}

void TipUIManagerCtrl::SetHandLocalPos(const Handle<Node>& handTip, Vec2 position) const {
  const Vec2 point = Owner()->ToLocal(position);
  const Vec2 limit = Owner()->Size() * kMirrorBeyond;
  const Vec2 mirror(point.x < limit.x ? 1 : -1, point.y < -limit.y ? -1 : 1);
  const HandTip_IC parts(handTip);
  parts.hand->SetScale(mirror);
  parts.hand->SetLocalPosition(parts.srcPos->LocalPosition() * mirror);
}
