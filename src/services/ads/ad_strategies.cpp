/*
 * Fits the shared AdNetworkController to the strategy interface, with unit ids from the game
 * settings. The caller's close callback is kept here until the network reports the end of the
 * interstitial, and a video's result is handed on after a short delay.
 */
#include "services/ads/ad_strategies.h"

#include <utility>

#include "core/helpers/fun_helper.h"
#include "framework/scheduling/scheduler.h"
#include "platform/device/game_settings.h"
#include "services/ads/ad_network.h"

namespace {
constexpr float kVideoResultSeconds = 0.5f;
}

void GoogleAdsStrategy::Init() {
  AdNetworkController& network = AdNetworkController::I();
  network.Init(GameSettings::Text("interstitialAdUnitId"), GameSettings::Text("rewardedAdAdUnitId"), /*openLog=*/true);
  network.OnAdClosedEvent = Bind(this, &GoogleAdsStrategy::OnInsterCloseEvent);
}

bool GoogleAdsStrategy::InterAdIsLoad() const { return AdNetworkController::I().IsInterstitialLoaded(); }

void GoogleAdsStrategy::LoadInterAd() { AdNetworkController::I().RequestInterstitial(); }

void GoogleAdsStrategy::ShowInterAd(Callback<> onInsterClose) {
  onCloseInsterAds_ = std::move(onInsterClose);
  // With no ad loaded, the close path runs at once, so the callback just stored is still used up.
  InterAdIsLoad() ? AdNetworkController::I().ShowInterstitialAd() : OnInsterCloseEvent();
}

// Clears the stored callback first, so that it runs once and may itself show another interstitial.
void GoogleAdsStrategy::OnInsterCloseEvent() { FunHelper::SafeInvoke(std::exchange(onCloseInsterAds_, nullptr)); }

bool GoogleAdsStrategy::VideoAdIsLoadOk() const { return AdNetworkController::I().IsRewardedAdLoaded(); }

void GoogleAdsStrategy::LoadVideoAD(Callback<> callback) {
  AdNetworkController::I().LoadRewardedAd();
  FunHelper::SafeInvoke(callback);
}

void GoogleAdsStrategy::PlayVideoAD(Callback<bool> callBack) {
  AdNetworkController::I().ShowRewardedAd([callBack](bool result) {
    SchudleManger::I().Schudle([callBack, result] { FunHelper::SafeInvoke(callBack, result); }, kVideoResultSeconds);
  });
}
