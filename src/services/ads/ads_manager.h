// The one door to advertisements: interstitials between screens, and videos that the player watches for a reward. It
// paces nothing: how often an ad appears is up to its callers. Until Init() no ad is loaded.
#pragma once

#include <memory>

#include "framework/services/service.h"
#include "platform/scene/routine.h"
#include "services/ads/ad_strategies.h"

class AdsSuperManager : public SingleObject<AdsSuperManager> {
 public:
  /// Later calls do nothing.
  void Init();

  static bool IsRemovedAds();
  bool InterAdIsLoad() const { return strategy_ && strategy_->InterAdIsLoad(); }
  /// Whether ShowInterAd() would show one.
  bool CanShow() const { return !IsRemovedAds() && InterAdIsLoad(); }
  /// Whether the loading screen may stop waiting for an interstitial.
  bool FixForLoadingInster() const;
  void LoadInterAd();
  /// `onWillShow` runs at once, and `onEndShow` after the ad has closed, or at once when there is none to show.
  void ShowInterAd(Callback<> onWillShow, Callback<> onEndShow = {});

  bool VideoAdIsLoadOk() const { return strategy_ && strategy_->VideoAdIsLoadOk(); }
  void LoadVideoAD(Callback<> callback = {});
  /// `callBack` gets true shortly after the reward is earned. A video that is skipped or missing never calls back.
  void PlayVideoAD(Callback<bool> callBack);

  /// Raises or lowers the mask that stops all presses around an interstitial.
  void SetMaskInfo(bool isShown);

  /// Layout: maskImage, a path.
  void Describe(Properties& properties) override;

 protected:
  void OnAwake() override;

 private:
  Routine PlayInterAd(Callback<> onWillShow, Callback<> onEndShow);
  void FinishInterAd(const Callback<>& onEndShow);

  Handle<Node> maskImage_;
  std::unique_ptr<IAdsStrategy> strategy_;
};
