// The desktop's stand-ins for the ad network and the offer wall. Nothing leaves the machine: an ad is a card about the
// game itself, and with the setting `adFill` off there is never one to be had.
#pragma once

#include "services/ads/ad_kits.h"

class DesktopAds : public AdKit {
 public:
  void Start(Callback<> onReady) override;
  std::unique_ptr<Ad> CreateAd(AdFormat format, const std::string& unitId, AdEvents events) override;
};

class DesktopOfferwall : public OfferwallKit, public Tracked {
 public:
  void Connect(const std::string& sdkKey, const Flags& flags) override;
  bool IsConnected() const override { return isConnected_; }
  void SetPrivacy(const OfferwallPrivacy&) override {}
  std::string Version() const override { return "desktop"; }

 private:
  void FinishConnecting();

  bool isConnected_ = false;
};
