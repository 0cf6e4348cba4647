/*
 * Answers requests for ads and for the offer wall from local state, with loading and connecting
 * reported a frame later through the scheduler. An ad goes from Load() to FinishLoading(), which
 * decides whether it is filled, and then to Show(), which hands its callbacks to an AdCard.
 */
#include "shell/desktop/desktop_ads.h"

#include <utility>

#include "framework/scheduling/scheduler.h"
#include "platform/device/game_settings.h"
#include "shell/desktop/ad_card.h"

namespace {

class DesktopAd : public Ad, public Tracked {
 public:
  DesktopAd(AdFormat format, AdEvents events) : format_(format), events_(std::move(events)) {}

  void Load() override { SchudleManger::I().NextFrame(Bind(this, &DesktopAd::FinishLoading)); }
  bool IsLoaded() const override { return isLoaded_; }

  void Show() override {
    // Showing uses the ad up, even if the card fails to open: another Show() needs another Load().
    // The callbacks are copied because this ad still reports later loads through them.
    const bool isShown = std::exchange(isLoaded_, false) && AdCard::Show(format_, events_);
    if (!isShown) SchudleManger::I().NextFrame(events_.failedToShow);
  }

 private:
  void FinishLoading() {
    isLoaded_ = GameSettings::Bool("adFill");
    isLoaded_ ? events_.loaded() : events_.failedToLoad("No fill");
  }

  AdFormat format_;
  AdEvents events_;
  bool isLoaded_ = false;
};

}  // namespace

void DesktopAds::Start(Callback<> onReady) { SchudleManger::I().NextFrame(std::move(onReady)); }

std::unique_ptr<Ad> DesktopAds::CreateAd(AdFormat format, const std::string&, AdEvents events) {
  return std::make_unique<DesktopAd>(format, std::move(events));
}

void DesktopOfferwall::Connect(const std::string&, const Flags&) {
  SchudleManger::I().NextFrame(Bind(this, &DesktopOfferwall::FinishConnecting));
}

void DesktopOfferwall::FinishConnecting() {
  // Set before the callback, so that a handler asking IsConnected() already gets true.
  isConnected_ = true;
  onConnectSuccess();
}
