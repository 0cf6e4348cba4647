/*
 * Holds one interstitial and one rewarded ad and takes them from loading to showing. Init() stores
 * the unit ids and starts the kit, whose ready call requests one ad of each format; later loads
 * wait for a caller. Without a kit both pointers stay null and the loaded checks give false.
 */
#include "services/ads/ad_network.h"

#include <utility>

#include "platform/scene/log.h"

void AdNetworkController::Init(std::string idInters, std::string idVideo, bool openLog) {
  interstitialAdUnitId_ = std::move(idInters);
  rewardedAdAdUnitId_ = std::move(idVideo);
  openLog_ = openLog;
  if (const auto kit = AdKits::I().ads) kit->Start(Bind(this, &AdNetworkController::OnKitReady));
}

void AdNetworkController::OnKitReady() {
  Note("The ad kit is ready");
  RequestInterstitial();
  LoadRewardedAd();
}

void AdNetworkController::RequestInterstitial() {
  // Closing and failing to show share one handler, so whoever waits for the end of the
  // interstitial goes on in both cases.
  const Callback<> onClosed = Bind(this, &AdNetworkController::OnInterstitialClosed);
  // Destroys the old ad before the new one is created; assignment alone would keep both alive
  // during CreateAd().
  interstitial_.reset();
  interstitial_ = StartLoading(
      AdFormat::Interstitial, interstitialAdUnitId_,
      {.loaded = Guard(this, [this] { Note("google 插页加载成功"); }),
       .failedToLoad = Guard(this, [this](const std::string& message) { Note("google 插页加载失败" + message); }),
       .closed = onClosed,
       .failedToShow = onClosed});
}

void AdNetworkController::ShowInterstitialAd() {
  if (IsInterstitialLoaded()) interstitial_->Show();
}

void AdNetworkController::LoadRewardedAd() {
  if (IsRewardedAdLoaded()) return;
  // Only an ad that is not loaded gets here, so a load still under way is abandoned and begun
  // again.
  rewardedAd_.reset();
  Note("google 视频开始加载 ");
  rewardedAd_ = StartLoading(
      AdFormat::Rewarded, rewardedAdAdUnitId_,
      {.loaded = Guard(this, [this] { Note("google 视频加载成功:"); }),
       .failedToLoad = Guard(this, [this](const std::string& message) { Note("google 视频加载失败:" + message); }),
       .rewardEarned = Bind(this, &AdNetworkController::OnRewardEarned)});
}

void AdNetworkController::ShowRewardedAd(Callback<bool> callback) {
  if (!IsRewardedAdLoaded()) return;
  currentWatchVidoCallback_ = std::move(callback);
  rewardedAd_->Show();
}

// Empties the member before the call, so a callback that starts another video can store its own
// without having it wiped afterwards.
void AdNetworkController::OnRewardEarned() { std::exchange(currentWatchVidoCallback_, nullptr)(true); }

std::unique_ptr<Ad> AdNetworkController::StartLoading(AdFormat format, const std::string& unitId,
                                                      AdEvents events) const {
  const auto kit = AdKits::I().ads;
  if (!kit) return nullptr;
  auto ad = kit->CreateAd(format, unitId, std::move(events));
  ad->Load();
  return ad;
}

void AdNetworkController::Note(const std::string& line) const {
  if (openLog_) Log::Info(line);
}
