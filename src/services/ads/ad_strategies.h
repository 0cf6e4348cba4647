// The back ends that can stand behind AdsSuperManager: the ad network, or nothing at all.
#pragma once

#include "core/callback.h"

class IAdsStrategy : public Tracked {
 public:
  virtual void Init() = 0;
  /// Whether the loading screen may stop waiting for an interstitial.
  virtual bool ForLoadingInster() const = 0;
  virtual bool InterAdIsLoad() const = 0;
  virtual void LoadInterAd() = 0;
  virtual void ShowInterAd(Callback<> onInsterClose) = 0;
  virtual bool VideoAdIsLoadOk() const = 0;
  /// `callback` runs once the request has been made, not when the video has loaded.
  virtual void LoadVideoAD(Callback<> callback) = 0;
  virtual void LoadVideoAddCallback(bool /*isOk*/) {}
  virtual void PlayVideoAD(Callback<bool> callBack) = 0;
};

class GoogleAdsStrategy final : public IAdsStrategy {
 public:
  void Init() override;
  bool ForLoadingInster() const override { return InterAdIsLoad(); }
  bool InterAdIsLoad() const override;
  void LoadInterAd() override;
  void ShowInterAd(Callback<> onInsterClose) override;
  bool VideoAdIsLoadOk() const override;
  void LoadVideoAD(Callback<> callback) override;
  void PlayVideoAD(Callback<bool> callBack) override;

 private:
  void OnInsterCloseEvent();

  Callback<> onCloseInsterAds_;
};

class IdleAds final : public IAdsStrategy {
 public:
  void Init() override {}
  bool ForLoadingInster() const override { return true; }
  bool InterAdIsLoad() const override { return false; }
  void LoadInterAd() override {}
  void ShowInterAd(Callback<>) override {}
  bool VideoAdIsLoadOk() const override { return false; }
  void LoadVideoAD(Callback<>) override {}
  void PlayVideoAD(Callback<bool>) override {}
};
