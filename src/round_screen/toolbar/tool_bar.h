// The controls of a round: called balls, balls left (which is the pause button), the number board, the power, auto-daub
// and the settings; and after the last number the end button, extra balls and the rocket. Each card size has a bar of
// its own, and both follow the round all the time.
#pragma once

#include <optional>

#include "framework/screens/view_binding.h"
#include "round_screen/toolbar/ball_strip.h"
#include "round_screen/toolbar/number_board.h"
#include "round_screen/toolbar/power_dial.h"

class Text;
class VesperQuillContentCtrl;

class BingoToolDynamicUICtrl_Base : public ViewBinding<> {
 protected:
  void FindObjs() override;
  void InitUIEvent() override;

  virtual void OnNumberLeftClick() {}
  virtual void OnAddBallClick() {}
  virtual void OnEndGameButtonClick() {}
  virtual void OnMenuClick() {}
  virtual void OnAutoSelectClick() {}
  virtual void OnRocketButtonClick() {}
  virtual void OnPower_IC_PowerIcon_Click() {}
  virtual void OnPower_IC_NoPower_Click() {}
  virtual void OnNumberShow_IC_ShowHidenButton_Click() {}

  Handle<Button> numberLeft_;
  Handle<Text> numberLeftCount_;
  Handle<Node> pauseTip_;
  Handle<Button> addBall_;
  Handle<Node> power_;
  Handle<Button> endGameButton_;
  Handle<Text> endGameTime_;
  Handle<Button> menu_;
  Handle<Button> autoSelect_;
  Handle<Button> rocketButton_;
};

class VesperQuillToolDynamicUICtrl : public BingoToolDynamicUICtrl_Base {
 public:
  Vec2 PowerIconPos() const { return powerDial_->IconPosition(); }
  /// Takes away what would disturb the lesson of the first round.
  virtual void StartGuide();
  /// For the rest of the round, End and the two offers take no taps.
  void LockEndButtons();
  void ShowNumberBoard(bool isShow) const { board_->Show(isShow); }

  /// Layout: CallBallDir, CallBallCapacity, BallWidth, HasAddBall, HasRoket.
  void Describe(Properties& properties) override;

  /// This is the bar of the card size in use, and so the one that speaks the numbers.
  bool IsShow = true;

 protected:
  void FindObjs() override;
  void OnStart() override;
  void OnDestroy() override;

  void OnNumberLeftClick() override;
  void OnAddBallClick() override;
  void OnEndGameButtonClick() override;
  void OnMenuClick() override;
  void OnAutoSelectClick() override;
  void OnRocketButtonClick() override;
  void OnPower_IC_PowerIcon_Click() override;
  void OnPower_IC_NoPower_Click() override;
  void OnNumberShow_IC_ShowHidenButton_Click() override;

 private:
  enum class RightShowType { None, NumberPanel, Roket };

  /// An upright bar has no room for the auto-daub button at the end.
  bool IsUpright() const { return stripSettings_.direction == Axis::Y; }
  bool IsRunningOrPaused() const;
  /// Holds the countdown and the button for an offer, and gives the answer to hand to that offer.
  Callback<bool> BeginOffer(const Handle<Button>& button, Callback<> onBought);

  void OnCallNumber(int number);
  void OnCallNumberFinish();
  void OnCountdown(int secondsLeft);
  void OnAddCallNumber();
  void OnGameOver();
  void OnShowAutoSelectChange();

  void ShowEndState();
  void UpdateRightShowType(RightShowType type);
  void UpdateBallsLeft();
  void UpdatePauseLook();
  void UpdateAutoSelectLook();
  void ShowAutoSelect(bool isShow);

  BallStrip::Settings stripSettings_;
  bool hasAddBall_ = true;
  bool hasRoket_ = true;

  Handle<VesperQuillContentCtrl> round_;
  std::optional<BallStrip> strip_;
  std::optional<NumberBoard> board_;
  std::optional<PowerDial> powerDial_;
  bool isLocked_ = false;
};
