/*
 * Puts the checks for bought ad removal, switched-off ads and a missing strategy in front of the
 * ad back end. An interstitial runs as a routine under a mask, and its closing leads to the end
 * callback and a reload; videos go straight to the strategy.
 */
#include "services/ads/ads_manager.h"

#include "core/helpers/fun_helper.h"
#include "data/player/player_game_data.h"
#include "framework/config/app_configs.h"
#include "framework/scheduling/scheduler.h"
#include "platform/scene/properties.h"

namespace {

/// Lets the caller's next screen come up behind the ad.
constexpr float kShowDelaySeconds = 0.08f;
constexpr float kEndShowSeconds = 0.2f;
constexpr float kReloadSeconds = 2;

}  // namespace

void AdsSuperManager::Describe(Properties& properties) { properties("maskImage", maskImage_); }

void AdsSuperManager::OnAwake() {
  Scene::KeepAcrossLoads(Owner());
  SetMaskInfo(false);
}

void AdsSuperManager::Init() {
  if (strategy_) return;
  strategy_ = std::make_unique<GoogleAdsStrategy>();
  strategy_->Init();
}

bool AdsSuperManager::IsRemovedAds() { return PlayerGD::r().IsBuyRemoveAd; }

bool AdsSuperManager::FixForLoadingInster() const {
  // Where ads are removed or no strategy exists, no interstitial will come, so the answer is yes
  // and loading does not wait.
  return IsRemovedAds() || !strategy_ || strategy_->ForLoadingInster();
}

void AdsSuperManager::LoadInterAd() {
  if (strategy_ && !AppConfigs::I().IsCloseAds && !IsRemovedAds() && !InterAdIsLoad()) strategy_->LoadInterAd();
}

void AdsSuperManager::ShowInterAd(Callback<> onWillShow, Callback<> onEndShow) {
  if (CanShow()) {
    StartRoutine(PlayInterAd(std::move(onWillShow), std::move(onEndShow)));
    return;
  }
  FunHelper::SafeInvoke(onWillShow);
  FunHelper::SafeInvoke(onEndShow);
  LoadInterAd();
}

// The callbacks are taken by value because the routine outlives the call that starts it;
// references could dangle after the wait.
Routine AdsSuperManager::PlayInterAd(Callback<> onWillShow, Callback<> onEndShow) {
  SetMaskInfo(true);
  FunHelper::SafeInvoke(onWillShow);
  co_await Wait::Seconds(kShowDelaySeconds);
  // If the ad is no longer loaded after the wait, the strategy reports a close at once, and the
  // mask still comes down.
  strategy_->ShowInterAd(Guard(this, [this, onEndShow] { FinishInterAd(onEndShow); }));
}

void AdsSuperManager::FinishInterAd(const Callback<>& onEndShow) {
  SetMaskInfo(false);
  // Both delays count from the closing: the end callback runs after 0.2 seconds and the reload
  // after 2.
  SchudleManger::I().Schudle([onEndShow] { FunHelper::SafeInvoke(onEndShow); }, kEndShowSeconds);
  SchudleManger::I().Schudle(Bind(this, &AdsSuperManager::LoadInterAd), kReloadSeconds);
}

void AdsSuperManager::LoadVideoAD(Callback<> callback) {
  // Bought ad removal is not checked here, since it covers interstitials and not reward videos.
  if (strategy_ && !AppConfigs::I().IsCloseAds && !VideoAdIsLoadOk()) strategy_->LoadVideoAD(std::move(callback));
}

void AdsSuperManager::PlayVideoAD(Callback<bool> callBack) {
  if (strategy_ && !AppConfigs::I().IsCloseAds) strategy_->PlayVideoAD(std::move(callBack));
}

void AdsSuperManager::SetMaskInfo(bool isShown) {
  if (maskImage_) maskImage_->SetActive(isShown);
}
