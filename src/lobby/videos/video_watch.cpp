/*
 * Asks AdsSuperManager for a video and reports through one callback how the wait goes. Start and
 * Play lead into AwaitVideo, which raises the flag that Update polls and schedules the time-out.
 * Whichever of those two comes first lowers the flag and reports the outcome.
 */
#include "lobby/videos/video_watch.h"

#include "framework/scheduling/scheduler.h"
#include "services/ads/ads_manager.h"

namespace {

constexpr float kLoadAdOutTime = 6;
constexpr float kReloadSeconds = 3;

bool HasVideo() { return AdsSuperManager::I().VideoAdIsLoadOk(); }

void RequestVideo() { AdsSuperManager::I().LoadVideoAD(); }

}  // namespace

void VideoWatch::Start(Callback<VideoState> showState) {
  showState_ = std::move(showState);
  if (HasVideo()) return showState_(VideoState::LoadFinish);
  showState_(VideoState::Loading);
  RequestVideo();
  AwaitVideo();
}

void VideoWatch::Update() {
  if (!isCheckVideo_ || !HasVideo()) return;
  isCheckVideo_ = false;
  // Left scheduled, the time-out could cut a later wait short: found at second 1, played at 2,
  // awaited again from 5, timed out at 6.
  SchudleManger::I().UnSchudle(Bind(this, &VideoWatch::LoadVideoAdTimeOut));
  showState_(VideoState::LoadFinish);
}

void VideoWatch::Play(Callback<> onReward) {
  // Copies onReward and does not capture this, so the reward does not depend on this object.
  AdsSuperManager::I().PlayVideoAD([onReward](bool isEarned) {
    if (isEarned) onReward();
  });
  showState_(VideoState::Loading);
  SchudleManger::I().Schudle(RequestVideo, kReloadSeconds);
  SchudleManger::I().Schudle(Bind(this, &VideoWatch::AwaitVideo), kReloadSeconds);
}

void VideoWatch::AwaitVideo() {
  isCheckVideo_ = true;
  SchudleManger::I().Schudle(Bind(this, &VideoWatch::LoadVideoAdTimeOut), kLoadAdOutTime);
}

void VideoWatch::LoadVideoAdTimeOut() {
  isCheckVideo_ = false;
  showState_(HasVideo() ? VideoState::LoadFinish : VideoState::NoVideo);
}
