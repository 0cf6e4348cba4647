// The screen after a round. It has the round paid out, plays the payout back, leads a new player to the power shop, and
// then goes on to the next bet or back to the map. However it is left, the round is paid exactly once.
#pragma once

#include <memory>
#include <optional>

#include "core/tasks/task_sequence.h"
#include "framework/screens/view_binding.h"
#include "framework/tutorial/tutorial.h"
#include "lobby/summary/reward_playback.h"

class Image;
class TopBarCtrl;

class VesperQuillSummaryUICtrl_Base : public ViewBinding<> {
 protected:
  void FindObjs() override;
  void InitUIEvent() override;
  virtual void OnSkipButtonClick() {}
  virtual void OnContiuneButtonClick() {}

  Handle<Image> background_;
  /// Shown with its way back once the payout has played.
  Handle<TopBarCtrl> topBar_;
  Handle<Node> content_;
  Handle<Node> rewardInfoPart_;
  Handle<Node> rewadItems_;
  Handle<Node> collectPart_;
  Handle<Button> skipButton_;
  Handle<Button> contiuneButton_;
};

class SummaryUICtrl : public VesperQuillSummaryUICtrl_Base, public ITouristGuide {
 public:
  void StartGuide(int index, TouristGuideUICtrl& ui) override;
  void EndGuide(int index, TouristGuideUICtrl& ui) override;

 protected:
  void OnAwake() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnFocusChange(bool focused) override;
  void OnQuit() override;
  void OnSkipButtonClick() override;
  void OnContiuneButtonClick() override;

 private:
  void StartPlayback();
  void CheckTutorial();
  void StartGuideSoon(int step);
  void Finish();

  void OnLobbyButtonClick();
  void OnClickTopBarHome();
  /// Only the first call acts.
  void LeaveFor(const GameAsset& screen, bool withAd);

  /// Null when no round has been played, as in a preview of the layout.
  std::shared_ptr<ClassicBingoEngine> lastEngine_;
  std::optional<RewardPlayback> playback_;
  TaskQuence taskQuence_;
  bool isLeaving_ = false;
};
