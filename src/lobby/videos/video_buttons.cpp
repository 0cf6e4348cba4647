/*
 * Runs two kinds of button that pay for a watched video. WatchVideoAdCtrl leaves loading to its
 * VideoWatch, follows the state that this reports, and pays a fixed number of coins.
 * RewardVideoBtn asks the ads manager itself, with one timer to refresh its look and another to
 * request a video, and pays the type and amount set in its layout. It stops both timers from the
 * click until the payout.
 */
#include "lobby/videos/video_buttons.h"

#include <algorithm>
#include <limits>

#include "data/player/pdm.h"
#include "framework/animation/clip_helpers.h"
#include "framework/scheduling/scheduler.h"
#include "platform/scene/frame_time.h"
#include "platform/scene/properties.h"
#include "round_screen/top_bar/bingo_top_bar.h"
#include "services/ads/ads_manager.h"
#include "services/user/user_service.h"
#include "ui/effects/graphic_group.h"
#include "ui/top_bar/top_bar.h"

namespace {

constexpr int kVideoCoins = 200;
constexpr int kFlyingCoins = 5;
constexpr float kAfterVideoSeconds = 0.1f;
constexpr float kFlySeconds = 1;

Color TintFor(bool isEnabled) { return isEnabled ? kWhite : kGray; }

void PushReward(int rewardType, std::int64_t amount, Vec2 from) {
  // The icon count is an int while the amount has 64 bits, so only the count is capped. An amount
  // of 3,000,000,000 is paid in full but flies as 2,147,483,647.
  const auto icons = static_cast<int>(std::min<std::int64_t>(amount, std::numeric_limits<int>::max()));
  if (rewardType == RewardVideoBtn::kCoins) {
    PDM::ChangeCoin(amount);
    VQTopBarCtrl::FlyObj(ItemType::Coin, icons, from, kFlySeconds);
  } else if (rewardType == RewardVideoBtn::kGems) {
    PDM::ChangeDiamon(amount);
    VQTopBarCtrl::FlyObj(ItemType::Diamond, icons, from, kFlySeconds);
  }
}

}  // namespace

void WatchVideoAdCtrl::Describe(Properties& properties) { properties("WatchButton", WatchButton); }

void WatchVideoAdCtrl::OnStart() {
  if (WatchButton) WatchButton->onClick.Add(Bind(this, &WatchVideoAdCtrl::OnWatchClick));
  video_.Start(Bind(this, &WatchVideoAdCtrl::InitWatchVdioButton));
}

void WatchVideoAdCtrl::InitWatchVdioButton(VideoState state) {
  if (!WatchButton) return;
  const bool isReady = state == VideoState::LoadFinish;
  const Handle<Animation> animation = WatchButton->Owner()->Get<Animation>();
  // A button that is not ready has its clip stopped and reset, so that it does not rest halfway
  // through a movement.
  isReady ? AnimationExtension::OrderPlay(animation) : AnimationExtension::MyStop(animation, /*isRest=*/true);
  WatchButton->SetInteractable(isReady);
  GraphicGroupExtention::GraphicGroupDo(WatchButton->Owner(),
                                        [=](GraphicGroup& group) { group.SetColor(TintFor(isReady)); });
}

void WatchVideoAdCtrl::OnWatchClick() {
  // The coins and their flight use only values copied at the click. The call to VideoFinish needs
  // the control itself, and so goes through Guard.
  video_.Play([from = Owner()->WorldPosition(), finish = Callback<>(Guard(this, [this] { VideoFinish(); }))] {
    SchudleManger::I().Schudle(finish, kAfterVideoSeconds);
    AnalyseDefine::UserEnvet("WatchVideo");
    PDM::ChangeCoin(kVideoCoins);
    // Five icons stand for the 200 coins that were added above.
    TopBarCtrl::FlyCoin(from, kFlyingCoins, kFlySeconds);
  });
}

void RewardVideoBtn::Describe(Properties& properties) {
  properties("WatchButton", WatchButton);
  properties("rewardType", rewardType);
  properties("VideoAdReward", VideoAdReward);
}

void RewardVideoBtn::OnAwake() {
  // Gathered once, from the nodes active at this moment; graphics that are added or switched on
  // later are not tinted.
  totalGraphic_ = Owner()->GetAllInTree<Graphic>(Search::ActiveOnly);
  if (WatchButton) WatchButton->onClick.Add(Bind(this, &RewardVideoBtn::OnWatchClick));
}

void RewardVideoBtn::OnUpdate() {
  // Neither timer advances while paused, so the button cannot be switched on again between the
  // click and the payout.
  if (pauseUpdateBtn_) return;
  AdsSuperManager& ads = AdsSuperManager::I();
  timer_ += FrameTime::Delta();
  if (timer_ >= kRefreshSeconds) {
    SetBtnStates(ads.VideoAdIsLoadOk());
    timer_ = 0;
  }
  loadAdsTimer_ += FrameTime::Delta();
  // While a video is loaded this timer just runs on, so once the wait is over, a new one is
  // requested in the first frame that finds none.
  if (loadAdsTimer_ >= kLoadSeconds && !ads.VideoAdIsLoadOk()) {
    ads.LoadVideoAD();
    // A network that has nothing now is asked again only after twice the wait.
    loadAdsTimer_ = -kLoadSeconds;
  }
}

void RewardVideoBtn::SetBtnStates(bool enable) {
  for (const Handle<Graphic>& graphic : totalGraphic_) {
    // The list is kept for the life of the button, and a graphic in it may have been destroyed
    // since.
    if (graphic) graphic->SetColor(TintFor(enable));
  }
  if (!WatchButton) return;
  WatchButton->SetEnabled(enable);
  WatchButton->Owner()->SetActive(enable);
}

void RewardVideoBtn::OnWatchClick() {
  // Paused before the button is switched off, so that no refresh undoes it.
  pauseUpdateBtn_ = true;
  SetBtnStates(false);
  // Type, amount and position are copied at the click, so a later change to the button does not
  // alter what this video pays.
  const auto pay = [type = rewardType, amount = VideoAdReward, from = WatchButton->Owner()->WorldPosition(),
                    resume = Bind(this, &RewardVideoBtn::Resume)] {
    PushReward(type, amount, from);
    resume();
  };
  AdsSuperManager::I().PlayVideoAD([pay](bool isEarned) {
    if (isEarned) SchudleManger::I().Schudle(pay, kAfterVideoSeconds);
  });
}

void RewardVideoBtn::Resume() {
  pauseUpdateBtn_ = false;
  // Counts the wait as already over, so the next update requests a video if none is loaded. The
  // button itself comes back at a refresh that finds one.
  loadAdsTimer_ = kLoadSeconds;
}
