// The gift of gems that can be collected every three hours, and the button that counts down to it.
#pragma once

#include <vector>

#include "platform/scene/node.h"
#include "platform/ui/graphics/text.h"

/// Its node's clip draws the eye when the gift becomes ready.
class FreeBounsCtrl : public Component {
 public:
  /// The newest button; empty when there is none.
  static Handle<FreeBounsCtrl> I();

  static bool GetTimeIsArrive();
  /// In gems.
  static int GetNowRewards();
  /// Does nothing before the time has come.
  static void Collect();
  /// Asks the device to tell the player when the next gift is ready.
  static void DoNotification();

  void OnCollectClick();

  void Describe(Properties& properties) override;

 protected:
  void OnAwake() override;
  void OnStart() override;

 private:
  void OnOnCollectedFreeBouns();
  void StartCountdown();
  /// Shows the state, and answers whether the wait goes on.
  bool UpdateTime();

  Handle<Text> timeText_;
  Handle<Node> collectButton_;
  /// Shown only while the gift is ready, and only while it is not.
  std::vector<Handle<Node>> isTimeShow_;
  std::vector<Handle<Node>> isTimeHiden_;
  /// When off, the button opens the store's gems instead.
  bool isCollectButton_ = true;
  /// Optional.
  Handle<Text> bounsRewardCount_;
  bool lastIsTime_ = false;
};
