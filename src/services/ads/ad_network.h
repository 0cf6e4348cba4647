// Keeps the ad network's current interstitial and rewarded ad. A load that fails is not tried again until asked for.
#pragma once

#include "framework/services/service.h"
#include "services/ads/ad_kits.h"

class AdNetworkController : public SingleObject<AdNetworkController> {
 public:
  /// Starts the kit, and asks for one ad of each format once that is ready.
  void Init(std::string idInters, std::string idVideo, bool openLog);

  /// Replaces the current interstitial, loaded or not.
  void RequestInterstitial();
  bool IsInterstitialLoaded() const { return interstitial_ && interstitial_->IsLoaded(); }
  void ShowInterstitialAd();

  /// Keeps a rewarded ad that is loaded.
  void LoadRewardedAd();
  bool IsRewardedAdLoaded() const { return rewardedAd_ && rewardedAd_->IsLoaded(); }
  /// `callback` gets true when the reward is earned, and otherwise nothing.
  void ShowRewardedAd(Callback<bool> callback);

  /// An interstitial has closed, or could not be shown.
  Callback<> OnAdClosedEvent;

 private:
  void OnKitReady();
  void OnInterstitialClosed() { OnAdClosedEvent(); }
  void OnRewardEarned();
  std::unique_ptr<Ad> StartLoading(AdFormat format, const std::string& unitId, AdEvents events) const;
  void Note(const std::string& line) const;

  std::string interstitialAdUnitId_;
  std::string rewardedAdAdUnitId_;
  bool openLog_ = false;
  std::unique_ptr<Ad> interstitial_;
  std::unique_ptr<Ad> rewardedAd_;
  Callback<bool> currentWatchVidoCallback_;
};
