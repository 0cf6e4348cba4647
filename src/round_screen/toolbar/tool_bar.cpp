/*
 * Connects a tool bar with its round: messages from the round update the looks, and taps go to the
 * round, its engine or an overlay. FindObjs finds the parts and builds the strip and the board,
 * while the power dial and the message handlers wait for OnStart, when there is a round to follow.
 * Once the calls run out, ShowEndState swaps the power panel for the end button and whatever
 * extras the layout has; OnAddCallNumber swaps them back when more balls come.
 */
#include "round_screen/toolbar/tool_bar.h"

#include <fmt/format.h>

#include "data/player/player_options.h"
#include "framework/messages/message_bus.h"
#include "framework/nodes/appearance.h"
#include "platform/scene/properties.h"
#include "platform/ui/graphics/text.h"
#include "round_engine/round/call_number_manager.h"
#include "round_engine/round/classic_bingo_engine.h"
#include "round_screen/play_hooks.h"
#include "round_screen/round/round_screen.h"
#include "round_screen/round/tip_overlay.h"
#include "round_screen/toolbar/tool_layer.h"
#include "ui/dialogs/settings_dialog.h"
#include "ui/sound/bingo_sounds.h"
#include "ui/transitions/show_hide.h"

using ShowHideSwaperExtention::ShowHideSwap;

namespace {
constexpr int kExtraBalls = 3;
}

void BingoToolDynamicUICtrl_Base::FindObjs() {
  numberLeftCount_ = Require<Text>("NumberLeft/NumberLeftCount");
  pauseTip_ = Require("NumberLeft/PauseTip");
  power_ = Require("Power");
  endGameTime_ = Require<Text>("EndGameButton/On/EndGameTime");
}

void BingoToolDynamicUICtrl_Base::InitUIEvent() {
  using Base = BingoToolDynamicUICtrl_Base;
  numberLeft_ = OnClick("NumberLeft", &Base::OnNumberLeftClick);
  addBall_ = OnClick("AddBall", &Base::OnAddBallClick);
  endGameButton_ = OnClick("EndGameButton", &Base::OnEndGameButtonClick);
  menu_ = OnClick("Menu", &Base::OnMenuClick);
  autoSelect_ = OnClick("AutoSelect", &Base::OnAutoSelectClick);
  rocketButton_ = OnClick("RocketButton", &Base::OnRocketButtonClick);
  // The buttons above are kept because later code hides or disables them; these three need only
  // their handlers.
  OnClick("Power/PowerIcon", &Base::OnPower_IC_PowerIcon_Click);
  OnClick("Power/NoPower", &Base::OnPower_IC_NoPower_Click);
  OnClick("NumberShow/ShowHidenButton", &Base::OnNumberShow_IC_ShowHidenButton_Click);
}

void VesperQuillToolDynamicUICtrl::Describe(Properties& properties) {
  BingoToolDynamicUICtrl_Base::Describe(properties);
  properties("CallBallDir", stripSettings_.direction);
  properties("CallBallCapacity", stripSettings_.capacity);
  properties("BallWidth", stripSettings_.step);
  properties("HasAddBall", hasAddBall_);
  properties("HasRoket", hasRoket_);
}

void VesperQuillToolDynamicUICtrl::FindObjs() {
  BingoToolDynamicUICtrl_Base::FindObjs();
  // The strip copies the settings, so the layout's values must have been read by now; a later
  // change wouldn't reach it.
  strip_.emplace(Require("BallContaner"), stripSettings_);
  board_.emplace(Require("NumberShow"));
  // The dial follows the round's powers, which exist only once the round starts; its parts are checked now.
  PowerDial::RequireParts(power_);
  // Another check only: both looks must exist before UpdateAutoSelectLook switches between them.
  for (const char* look : {"AutoSelect/On", "AutoSelect/Off"}) Require(look);
}

void VesperQuillToolDynamicUICtrl::OnStart() {
  using Self = VesperQuillToolDynamicUICtrl;
  // Set before the rest, because the dial, the auto-select look and many of the handlers read it.
  round_ = VesperQuillContentCtrl::Me();
  powerDial_.emplace(power_, *round_->VQEngine().PowersManager);

  MessageManger::AddEvent(this, BingoGameEvent::CallNumber, &Self::OnCallNumber);
  MessageManger::AddEvent(this, BingoGameEvent::CallNumberFinish, &Self::OnCallNumberFinish);
  MessageManger::AddEvent(this, BingoGameEvent::CallNumberTimeUpate, &Self::OnCountdown);
  MessageManger::AddEvent(this, BingoGameEvent::AddCallNumber, &Self::OnAddCallNumber);
  MessageManger::AddEvent(this, BingoGameEvent::IsAutoSelectChange, &Self::UpdateAutoSelectLook);
  MessageManger::AddEvent(this, BingoGameEvent::GameMainStateChange, &Self::UpdatePauseLook);
  MessageManger::AddEvent(this, BingoGameEvent::GameOver, &Self::OnGameOver);
  MessageManger::AddEvent(this, VQEnvets::IsShowAutoSelectButton, &Self::OnShowAutoSelectChange);

  const PlayerGOD& options = PlayerGOD::r();
  // Messages tell only of changes, so the first looks are set by hand.
  UpdateBallsLeft();
  UpdateAutoSelectLook();
  autoSelect_->Owner()->SetActive(options.IsShowAutoSelect && !VesperQuillContentCtrl::NeedTouriGuide());
  UpdateRightShowType(options.CallNumberTipIsShow ? RightShowType::NumberPanel : RightShowType::None);
}

void VesperQuillToolDynamicUICtrl::OnDestroy() {
  MessageManger::RemoveEvent(this);
  // The dial registers its handlers under its own address, so the call above doesn't cover them.
  // There is no dial if OnStart never ran.
  if (powerDial_) MessageManger::RemoveEvent(&*powerDial_);
}

void VesperQuillToolDynamicUICtrl::StartGuide() {
  UpdateBallsLeft();
  autoSelect_->Owner()->SetActive(false);
  // This button and the next can both pause the round, so the guide turns their taps off.
  menu_->SetInteractable(false);
  numberLeft_->SetInteractable(false);
}

void VesperQuillToolDynamicUICtrl::LockEndButtons() {
  // Disabling the buttons isn't enough. An offer may still be open, and its refusal would enable
  // the button again and restart the wait; the callback from BeginOffer checks this flag first.
  isLocked_ = true;
  for (const Handle<Button>& button : {endGameButton_, addBall_, rocketButton_}) button->SetInteractable(false);
}

// What the round reports.

void VesperQuillToolDynamicUICtrl::OnCallNumber(int number) {
  // A tool bar that isn't on show leaves out only the voice. Its strip, board and count still keep
  // up, so they are right when it appears.
  if (IsShow) VQPCD::PlayGenderSound(std::to_string(number));
  strip_->Add(number);
  board_->Light(number);
  UpdateBallsLeft();
}

void VesperQuillToolDynamicUICtrl::OnCallNumberFinish() {
  round_->AfterPlaying(VesperQuillContentCtrl::kEndStateDelaySeconds,
                       Bind(this, &VesperQuillToolDynamicUICtrl::ShowEndState));
}

void VesperQuillToolDynamicUICtrl::OnCountdown(int secondsLeft) {
  // Padded to two digits: 7 seconds give 00:07.
  endGameTime_->SetText(fmt::format("00:{:02}", secondsLeft));
}

void VesperQuillToolDynamicUICtrl::ShowEndState() {
  // Balls may have been added during the delay before this call, so the end is checked again.
  if (!CallNumberManager::I().CallNumberIsFinish()) return;
  if (hasRoket_) UpdateRightShowType(RightShowType::Roket);
  if (hasAddBall_) {
    // Extra balls are offered once. After a purchase `isAddBall` is true, and the button stays
    // hidden when the calls run out again.
    ShowHideSwap(addBall_->Owner(), !VesperQuillToolUICtrl::I()->isAddBall);
    ShowHideSwap(numberLeft_->Owner(), false);
  }
  ShowHideSwap(power_, false);
  ShowHideSwap(endGameButton_->Owner(), true);
  if (IsUpright()) ShowAutoSelect(false);
}

void VesperQuillToolDynamicUICtrl::OnAddCallNumber() {
  UpdateBallsLeft();
  // While the calling goes on, only the count has changed. The swaps below take back those of
  // ShowEndState.
  if (!CallNumberManager::I().IsStop()) return;
  UpdateRightShowType(RightShowType::NumberPanel);
  ShowHideSwap(addBall_->Owner(), false);
  ShowHideSwap(numberLeft_->Owner(), true);
  ShowHideSwap(endGameButton_->Owner(), false);
  ShowHideSwap(power_, true);
  if (IsUpright()) ShowAutoSelect(PlayerGOD::r().IsShowAutoSelect);
}

void VesperQuillToolDynamicUICtrl::OnGameOver() {
  ShowHideSwap(addBall_->Owner(), false);
  ShowHideSwap(rocketButton_->Owner(), false);
  LockEndButtons();
}

void VesperQuillToolDynamicUICtrl::OnShowAutoSelectChange() {
  // ShowEndState has hidden the auto-select button in an upright layout, and a change of the
  // option must not bring it back among the end buttons. If play goes on, OnAddCallNumber reads
  // the option again.
  if (IsUpright() && CallNumberManager::I().CallNumberIsFinish()) return;
  const bool isOffered = PlayerGOD::r().IsShowAutoSelect;
  ShowAutoSelect(isOffered);
  // Without the button the player couldn't turn auto-select off, so it is turned off here.
  if (!isOffered) round_->Engine->SetIsAutoSelect(false);
}

// Looks.

void VesperQuillToolDynamicUICtrl::UpdateRightShowType(RightShowType type) {
  // The rocket and the board exclude each other: showing one hides the other, and None hides both.
  ShowHideSwap(rocketButton_->Owner(), type == RightShowType::Roket);
  board_->Show(type == RightShowType::NumberPanel);
}

void VesperQuillToolDynamicUICtrl::UpdateBallsLeft() {
  numberLeftCount_->SetText(std::to_string(CallNumberManager::I().SurplusCount()));
}

void VesperQuillToolDynamicUICtrl::UpdatePauseLook() {
  const bool isPaused = round_->Engine->GameState() == BingoGameState::Stop;
  numberLeftCount_->Owner()->SetActive(!isPaused);
  pauseTip_->SetActive(isPaused);
}

void VesperQuillToolDynamicUICtrl::UpdateAutoSelectLook() {
  TransformExtensions::SwapState(autoSelect_->Owner(), round_->Engine->IsAutoSelect());
}

void VesperQuillToolDynamicUICtrl::ShowAutoSelect(bool isShow) {
  // OnStart and StartGuide hide this node with SetActive, so the swap alone wouldn't bring it
  // back.
  autoSelect_->Owner()->SetActive(isShow);
  ShowHideSwap(autoSelect_->Owner(), isShow);
}

// Taps.

bool VesperQuillToolDynamicUICtrl::IsRunningOrPaused() const {
  const BingoGameState state = round_->Engine->GameState();
  // In other states, such as Init, the ball counter and the menu ignore taps.
  return state == BingoGameState::PlayIng || state == BingoGameState::Stop;
}

void VesperQuillToolDynamicUICtrl::OnNumberLeftClick() {
  if (!IsRunningOrPaused()) return;
  if (round_->Engine->GameState() == BingoGameState::PlayIng) {
    round_->Stop();
  } else {
    round_->Continue();
  }
}

void VesperQuillToolDynamicUICtrl::OnMenuClick() {
  if (!IsRunningOrPaused()) return;
  // Stays empty if the round was already paused, so that closing the settings doesn't resume a
  // round that the player had stopped before.
  Callback<> onClose;
  if (round_->Engine->GameState() == BingoGameState::PlayIng) {
    round_->Stop();
    onClose = Bind(round_.Get(), &BingoGameMainBase::Continue);
  }
  GameSetUICtrl::Show(UIShowPos::GameIng, onClose);
}

void VesperQuillToolDynamicUICtrl::OnEndGameButtonClick() { round_->DoGameOver(GameOverKind::GO_Player); }

void VesperQuillToolDynamicUICtrl::OnAutoSelectClick() {
  // The look isn't touched here; it follows from the IsAutoSelectChange message.
  round_->Engine->SetIsAutoSelect(!round_->Engine->IsAutoSelect());
}

// Holds the end of the round while an offer is open, and returns the callback that takes its
// outcome. A refusal enables the button and lets the wait go on. A purchase runs `onBought` and
// leaves the button disabled.
Callback<bool> VesperQuillToolDynamicUICtrl::BeginOffer(const Handle<Button>& button, Callback<> onBought) {
  button->SetInteractable(false);
  round_->StopCallNumberFinishWait();
  // Guarded, because the answer may come after the tool bar is gone.
  return Guard(this, [this, button, onBought](bool isBought) {
    if (isLocked_) return;
    if (isBought) {
      onBought();
    } else {
      button->SetInteractable(true);
      round_->ContinueCallNumberFinishWait();
    }
  });
}

void VesperQuillToolDynamicUICtrl::OnAddBallClick() {
  // One payment at a time.
  if (VesperQuillTipUICtrl::I()->IsPurchasing()) return;
  VesperQuillTipUICtrl::I()->ShowBuyAddBallUI(BeginOffer(addBall_, [this] {
    // Kept in the tool layer and not in this bar, so that any bar reading it there knows the offer
    // is used up.
    VesperQuillToolUICtrl::I()->isAddBall = true;
    round_->Engine->AddCallNumber(kExtraBalls);
  }));
}

void VesperQuillToolDynamicUICtrl::OnRocketButtonClick() {
  if (VesperQuillTipUICtrl::I()->IsPurchasing()) return;
  VesperQuillTipUICtrl::I()->ShowBuyRocketUI(BeginOffer(rocketButton_, [this] { round_->UseRocket(); }));
}

void VesperQuillToolDynamicUICtrl::OnPower_IC_PowerIcon_Click() {
  round_->VQEngine().UsePowerItem();
  powerDial_->DismissHandTip();
}

void VesperQuillToolDynamicUICtrl::OnPower_IC_NoPower_Click() { PlayHooks::I().showStore(StoreTab::Powers); }

void VesperQuillToolDynamicUICtrl::OnNumberShow_IC_ShowHidenButton_Click() {
  if (round_->IsGameOver()) return;
  // A reference into the player's options, so the flip is stored there, where OnStart reads it for
  // the first look of a later round. The boards themselves are switched through the tool layer.
  bool& isShown = PlayerGOD::w().CallNumberTipIsShow;
  isShown = !isShown;
  VesperQuillToolUICtrl::I()->ShowNumberBoards(isShown);
}
