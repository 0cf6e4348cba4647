/*
 * Runs the shown and hidden states of a node. The set holds the starting state and switches the
 * node on and off, while each swaper poses or animates itself and reports back to it. Before its
 * start a swaper has no state to swap from, so requests are stored in the set, delayed or dropped.
 * Each later change first interrupts the one before it, killing its tweens and raising a count
 * that voids its scheduled end.
 */
#include "ui/transitions/show_hide.h"

#include <algorithm>

#include "core/helpers/fun_helper.h"
#include "framework/scheduling/scheduler.h"
#include "platform/scene/properties.h"

namespace {

using Swapers = std::vector<Handle<ShowHideSwaper>>;

/// A node that is switched on has started after this many frames.
constexpr int kFramesToStart = 2;

/// The first of those that take longest.
Handle<ShowHideSwaper> Slowest(const Swapers& swapers) {
  // The maximum of an empty range is undefined, so that case is answered first.
  return swapers.empty() ? nullptr : std::ranges::max(swapers, {}, [](const auto& swaper) { return swaper->UseTime; });
}

Swapers Passing(Swapers swapers, const ShowHideSwaperExtention::Filter& filter) {
  if (filter) std::erase_if(swapers, [&](const auto& swaper) { return !filter(*swaper); });
  return swapers;
}

}  // namespace

void ShowHideSwapSet::Describe(Properties& properties) {
  properties("StartIsShow", StartIsShow);
  properties("IsSetActive", IsSetActive);
  properties("IgnoreTimeScale", IgnoreTimeScale);
}

void ShowHideSwapSet::OnAwake() {
  swaperInitList_ = Owner()->GetAll<ShowHideSwaper>();
  maxUseTimeSwaper_ = Slowest(swaperInitList_);
}

void ShowHideSwapSet::InitFinish(ShowHideSwaper& swaper) {
  // Erased before the report below, so that the last swaper to start finds the list empty and can
  // switch a hidden node off. Until then the node stays on for the others to start.
  std::erase(swaperInitList_, Handle(&swaper));
  SetIshowFinish(swaper, StartIsShow);
}

void ShowHideSwapSet::SetIshowFinish(ShowHideSwaper&, bool isShow) {
  if (!isShow && IsSetActive && swaperInitList_.empty()) Owner()->SetActive(false);
}

void ShowHideSwapSet::SwapFinish(ShowHideSwaper& swaper, bool isShow) {
  // Faster transitions end earlier and must not cut off the rest: with times of 0.3 and 0.5
  // seconds, only the second one's end switches the node off.
  if (!isShow && IsSetActive && maxUseTimeSwaper_.Get() == &swaper) Owner()->SetActive(false);
}

void ShowHideSwaper::Describe(Properties& properties) {
  properties("UseTime", UseTime);
  properties("ShowEase", SwapEase.Show);
  properties("HideEase", SwapEase.Hide);
}

void ShowHideSwaper::OnStart() {
  // Must come before SetIsShow(), which would otherwise only store the state and leave the node
  // unposed.
  isInit_ = true;
  SetIsShow(SwapSet().StartIsShow);
  SwapSet().InitFinish(*this);
}

void ShowHideSwaper::SetIsShow(bool isShow) {
  if (!isInit_) {
    SwapSet().StartIsShow = isShow;
    return;
  }
  Interrupt();
  nowIshow_ = isShow;
  ShowPose(isShow);
  SwapSet().SetIshowFinish(*this, isShow);
}

void ShowHideSwaper::DoSwap(bool isShow, Callback<> callback) {
  if (!isInit_) {
    if (isShow) ShowOnceStarted(std::move(callback));
    return;
  }
  // Also true while a swap to this state is still running, in which case the callback does not
  // wait for its end.
  if (nowIshow_ == isShow) return FunHelper::SafeInvoke(callback);

  Interrupt();
  nowIshow_ = isShow;
  if (isShow && SwapSet().IsSetActive) Owner()->SetActive(true);
  ShowSwapAni(isShow);

  // The count is copied to recognise a swap that was overtaken. Say a hide of 0.5 seconds holds
  // count 2 and a show after 0.2 seconds raises it to 3: the hide's end then finds no match and
  // leaves the node on.
  const auto finish = [this, isShow, swap = swapCount_] {
    if (swap == swapCount_) SwapSet().SwapFinish(*this, isShow);
  };
  SchudleManger::I().Schudle(finish, UseTime, this);
  // Not tied to the count, so the caller hears back even when another swap has taken over.
  if (callback) SchudleManger::I().Schudle(std::move(callback), UseTime);
}

void ShowHideSwaper::ShowOnceStarted(Callback<> callback) {
  if (SwapSet().IsSetActive) Owner()->SetActive(true);
  // When the node is still not active, the show is dropped with its callback.
  if (!Owner()->IsActive()) return;
  // Asks again from the beginning: if the set starts shown, DoSwap() finds the state already taken
  // and calls back without animating.
  SchudleManger::I().NextFrame(kFramesToStart, Guard(this, [this, callback] { DoSwap(true, callback); }));
}

void ShowHideSwaper::Run(Tween tween) {
  // Picks the ease by nowIshow_, which must therefore be set before ShowSwapAni() runs.
  tweens_.push_back(tween.Ease(SwapEase.GetValue(nowIshow_)).Unscaled(SwapSet().IgnoreTimeScale));
}

void ShowHideSwaper::Interrupt() {
  ++swapCount_;
  for (Tween& tween : tweens_) tween.Kill();
  tweens_.clear();
}

void ShowHideSwaper::SwapSwapers(const Swapers& swapers, bool isShow, Callback<> callback) {
  if (swapers.empty()) return FunHelper::SafeInvoke(callback);
  const float seconds = Slowest(swapers)->UseTime;
  for (const auto& swaper : swapers) swaper->DoSwap(isShow);
  if (callback) SchudleManger::I().Schudle(std::move(callback), seconds);
}

namespace ShowHideSwaperExtention {

void ShowHideSwap(const Handle<Node>& node, bool isShow, Callback<> callback, const Filter& filter) {
  if (!node) return;
  ShowHideSwaper::SwapSwapers(Passing(node->GetAll<ShowHideSwaper>(), filter), isShow, std::move(callback));
}

void ChildsShowHideSwap(const Handle<Node>& node, bool isShow, Callback<> callback, const Filter& filter) {
  if (!node) return;
  ShowHideSwaper::SwapSwapers(Passing(node->GetAllInTree<ShowHideSwaper>(), filter), isShow, std::move(callback));
}

void SetShowHideSwap(const Handle<Node>& node, bool isShow, const Filter& filter) {
  if (!node) return;
  for (const auto& swaper : Passing(node->GetAll<ShowHideSwaper>(), filter)) swaper->SetIsShow(isShow);
}

void SetChildsShowHideSwap(const Handle<Node>& node, bool isShow, const Filter& filter) {
  if (!node) return;
  for (const auto& swaper : Passing(node->GetAllInTree<ShowHideSwaper>(), filter)) swaper->SetIsShow(isShow);
}

bool ShowHideSwapIsShow(const Handle<Node>& node, bool def) {
  const Handle<ShowHideSwaper> first = node ? node->Get<ShowHideSwaper>() : nullptr;
  return first ? first->NowIshow() : def;
}

}  // namespace ShowHideSwaperExtention
