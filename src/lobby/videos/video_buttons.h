// Two buttons that any layout may carry to offer a rewarded video. Each belongs on a node above its WatchButton.
#pragma once

#include <cstdint>
#include <vector>

#include "lobby/videos/video_watch.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/graphics/graphic.h"

/// Pays coins, and waits in grey while there is no video. Layout: WatchButton.
class WatchVideoAdCtrl : public Component {
 public:
  void Describe(Properties& properties) override;

  Handle<Button> WatchButton;
  /// Runs shortly after a video has been paid for.
  Callback<> VideoFinish;

 protected:
  void OnStart() override;
  void OnUpdate() override { video_.Update(); }

 private:
  void InitWatchVdioButton(VideoState state);
  void OnWatchClick();

  VideoWatch video_;
};

/// Shows only while there is a video; after one that was skipped it stays hidden. Layout: WatchButton, rewardType and
/// VideoAdReward.
class RewardVideoBtn : public Component {
 public:
  // The reward types. Any other pays nothing.
  static constexpr int kCoins = 0;
  static constexpr int kGems = 1;

  void Describe(Properties& properties) override;

  Handle<Button> WatchButton;
  int rewardType = kCoins;
  std::int64_t VideoAdReward = 0;

 protected:
  void OnAwake() override;
  void OnUpdate() override;

 private:
  static constexpr float kRefreshSeconds = 2;
  static constexpr float kLoadSeconds = 30;

  void SetBtnStates(bool enable);
  void OnWatchClick();
  void Resume();

  std::vector<Handle<Graphic>> totalGraphic_;
  // Both are due in the first frame.
  float timer_ = kRefreshSeconds;
  float loadAdsTimer_ = kLoadSeconds;
  bool pauseUpdateBtn_ = false;
};
