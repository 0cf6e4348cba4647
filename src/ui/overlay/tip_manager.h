// The one overlay above every screen: the message dialog, the spinners, the clouds that cover a change of screen,
// things that fly and rise, the pointing hand and the reward popup. Positions are in the world and times in seconds.
// It outlives the screens that call it, so guard a callback that touches one.
//
// When its layout cannot be loaded, a plain overlay stands in: it shows nothing of its own, runs every callback as
// though its part had been shown and closed, and puts its messages in the system's message box.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "defs/tools_item.h"
#include "platform/render/sprite.h"
#include "ui/overlay/fly_burst.h"
#include "ui/overlay/tip_manager_binding.h"

/// The buttons of the message dialog.
enum class MessageButtons { YesNo = 0, Ok = 1, Close = 2 };

class TipUIManagerCtrl : public TipManagerUICtrl_Base {
 public:
  static constexpr float kDefaultRise = 80;
  static constexpr float kDefaultWaitSeconds = 10;

  /// Made on first use, and again after it has gone with its scene.
  static TipUIManagerCtrl& I();
  static void CreateUI();

  /// Below and above everything else in the overlay.
  Handle<Node> UITopContaner() const { return uITopContaner_; }
  Handle<Node> MaxTopContaner() const { return maxTopContaner_; }

  // The message dialog. A request is dropped while one is showing. The chosen action runs once the dialog has gone.

  /// OK runs `clickYes`.
  void ShowErrorTimeByType(MessageButtons type, const std::string& title, const std::string& content,
                           Callback<> clickYes = {}, Callback<> clickNo = {}, Callback<> clickClose = {});
  void ShowAskWindow(const std::string& title, const std::string& content, Callback<> clickYes,
                     Callback<> clickNo = {});
  void ShowErrorTip(const std::string& content, Callback<> clickYes = {}, const std::string& title = {});
  void ShowCancelAskWindow(const std::string& title, const std::string& content, Callback<> clickYes,
                           Callback<> clickNo, Callback<> clickClose);
  /// From a request that is shown until the dialog has gone.
  bool IsMessageShown() const;
  /// An empty label stands for the usual one. Labels stay until they are set again.
  void SetErrotTipButtonText(const std::string& yes, const std::string& no, const std::string& ok);

  // The spinners. One that is not hidden within `witeTime` hides itself and calls back.

  void ShowWait(bool isShow, const std::string& tipText = {}, Callback<> outTimeCallback = {},
                float witeTime = kDefaultWaitSeconds);
  void ShowLoading(bool isShow, Callback<> outTimeCallback = {}, float witeTime = kDefaultWaitSeconds);

  // The clouds, which also stop presses. To change screens, cover; swap them in the callback; and have the new screen
  // uncover when it is ready.

  void SenceSwapAniShow(Callback<> callback = {});
  void SenceSwapAniHidden(Callback<> callback = {});
  /// With `olderPlay` the clouds part, and without it they close in.
  void PlaySenceSwapAni(bool olderPlay, bool finishIsHidden, Callback<> callback = {});

  /// From the start of covering to the end of uncovering.
  bool IsSwapScencing = false;

  // Things that fly and rise. An empty container or template stands for the overlay's own.

  /// Only describes the burst: adjust it, then Start() it.
  [[nodiscard]] static MultipleFlyData MultipleFlyObj(FlyObjType type, Vec2 startPos, Vec2 endPos, int count);
  void MultipleFlyObj(MultipleFlyData flyData);

  void ShowFlyText(Vec2 position, const std::string& text, const Handle<Node>& container = {});
  void ShowFlyText(Vec2 position, const std::string& text, float moveheight, const Handle<Node>& container = {},
                   const Handle<Node>& textTemplate = {});
  /// Rises from a position to just under a node, centred on it, so that the text reads as going to what that node
  /// shows.
  void ShowFlyTextUnder(Vec2 position, const std::string& text, const Handle<Node>& target);
  /// `sprite` may be null. The template's "Icon" and "Value" are filled in.
  void ShowFlyIconText(Vec2 position, const SpriteRef& sprite, const std::string& text,
                       const Handle<Node>& textTemplate = {});
  void ShowFlyIconText(Vec2 position, const SpriteRef& sprite, const std::string& text, float moveheight,
                       const Handle<Node>& textTemplate = {}, const Handle<Node>& container = {});

  // The pointing hand, which lies toward the middle of the screen from what it points at.

  void ShowTipHand(Vec2 position);
  void HiddenHandTip();
  /// A further hand, for the caller to destroy; none without a container.
  Handle<Node> GetHandTip(const Handle<Node>& container, Vec2 position);

  // The reward popup. It grants nothing.

  /// Waits its turn while another is showing. `callback` runs once it has gone; without rewards nothing happens.
  void ShowRewardTip(std::string content, std::vector<ToolsItem> rewards, Callback<> callback = {},
                     std::string title = "Congratulations");
  void ColseRewardTip();
  /// From a request that is shown until the popup has gone.
  bool IsRewardShown() const { return !IsPlain() && rewadTip_.self->IsActiveSelf(); }

 protected:
  void OnAwake() override;
  void FindObjs() override;
  void InitUIEvent() override;

 private:
  struct Answers {
    Callback<> yes;
    Callback<> no;
    Callback<> close;
  };

  struct RewardRequest {
    std::string title;
    std::string content;
    std::vector<ToolsItem> rewards;
    Callback<> callback;
  };

  /// Made without its layout.
  bool IsPlain() const { return !errorTip_.self; }
  void OnClickErrorTipButton(const Callback<>& action);
  void ShowSpinner(const Handle<Node>& spinner, bool isShow, Callback<> outTimeCallback, float witeTime);
  void SetHandLocalPos(const Handle<Node>& handTip, Vec2 position) const;
  void OpenRewardPopup(const RewardRequest& request);
  void FlyRewardsToTopBar(const std::vector<ToolsItem>& rewards) const;
  void FinishRewardPopup();

  Answers answers_;
  bool isAnswered_ = false;
  /// Tells the end of a play of the clouds that a later one has taken over.
  int cloudPlays_ = 0;
  /// The first is the one showing.
  std::deque<RewardRequest> rewardRequests_;
  bool isRewardClosing_ = false;
};
