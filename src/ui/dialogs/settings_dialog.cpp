/*
 * Shows the stored options and changes them as buttons are pressed. Open hands over the place and
 * the guide flag, which OnStart reads when it draws the switches and the two rows of choices from
 * the stored values. A press on a switch writes the new value first and then redraws from the
 * store, so the display follows what is kept; some changes also go out on the message bus. OnAwake
 * records the dialog in the run state, through which the static AniClose finds it.
 */
#include "ui/dialogs/settings_dialog.h"

#include <utility>

#include "core/helpers/fun_helper.h"
#include "core/run_state.h"
#include "data/player/player_options.h"
#include "defs/project_message.h"
#include "framework/messages/message_bus.h"
#include "framework/nodes/appearance.h"
#include "framework/nodes/children.h"
#include "framework/nodes/screen_flags.h"
#include "framework/screens/ui_manager.h"
#include "framework/sound/audio.h"
#include "platform/animation/animation.h"
#include "platform/ui/graphics/text.h"
#include "round_engine/config/round_options.h"
#include "round_engine/round/round_events.h"
#include "services/device/notification_manager.h"
#include "services/project_functions.h"
#include "ui/overlay/tip_manager.h"

using namespace TransformExtensions;

namespace {

/// Answers the new value.
bool Flip(bool PlayerGOD::*option) {
  // The pointer to member picks the option, so one function serves several switches; a stored true
  // becomes false, and false is returned.
  bool& value = PlayerGOD::w().*option;
  value = !value;
  return value;
}

void RunOnClose(const Handle<Node>& screen, const Callback<>& callback) {
  AddCloseCallback(screen, [callback](const Handle<Node>&) { callback(); });
}

// Skips the closing clip and CloseDialog; the screen is named by its address, so no handle to the
// dialog is needed.
void CloseAtOnce() { UIManager::I().Close(UITypeDefine::I().GameSetUI, /*isDestroy=*/true); }

}  // namespace

void GameSetUICtrl_Base::FindObjs() {
  callSpeed_ = Require("Content/CallSpeed/CallSpeed");
  countDownIn_ = Require("Content/CountDownIn/CountDownIn");
}

void GameSetUICtrl_Base::InitUIEvent() {
  using Self = GameSetUICtrl_Base;
  musicButton_ = OnClick("Content/MusicButton", &Self::OnMusicButtonClick);
  soundBotton_ = OnClick("Content/SoundBotton", &Self::OnSoundBottonClick);
  voice_ = OnClick("Content/Voice", &Self::OnVoiceClick);
  notificationButton_ = OnClick("Content/Notification/NotificationButton", &Self::OnNotificationButtonClick);
  autoDaube_ = OnClick("Content/AutoDaube", &Self::OnAutoDaubeClick);
  smallCard_ = OnClick("Content/SmallCard", &Self::OnSmallCardClick);
  OnClick("Content/Close", &Self::OnCloseClick);
  OnClick("Content/Buttons/ConnectFB", &Self::OnConnectFBClick);
  OnClick("Content/Buttons/LogoutFB", &Self::OnLogoutFBClick);
  support_ = OnClick("Content/Buttons/Support", &Self::OnSupportClick);
  lobby_ = OnClick("Content/Buttons/Lobby", &Self::OnLobbyClick);
  // Each switch shows its state, and each choice of speed and countdown is a button that shows whether it is chosen.
  for (const Handle<Button>& toggle :
       {musicButton_, soundBotton_, voice_, notificationButton_, autoDaube_, smallCard_}) {
    toggle->Owner()->Require("On");
    toggle->Owner()->Require("Off");
  }
  // FindObjs has to run before this, since it sets callSpeed_ and countDownIn_. The handles found
  // in these loops are not kept; only the lookup matters.
  for (const Handle<Node>& choices : {callSpeed_, countDownIn_}) {
    for (const Handle<Node>& choice : choices->Children()) {
      choice->Require<Button>();
      choice->Require("On");
    }
  }
}

Handle<GameSetUICtrl> GameSetUICtrl::I() { return RunState<Handle<GameSetUICtrl>>(); }

void GameSetUICtrl::Show(UIShowPos uiType, Callback<> callBack) {
  Open(uiType, /*aboveGuide=*/false, std::move(callBack));
}

void GameSetUICtrl::ShowAboveGuide() { Open(UIShowPos::GameIng, /*aboveGuide=*/true, {}); }

void GameSetUICtrl::Open(UIShowPos uiType, bool aboveGuide, Callback<> callBack) {
  UIManager::I().OpenUI<GameSetUICtrl>(UITypeDefine::I().GameSetUI,
                                       [uiType, aboveGuide, callBack](GameSetUICtrl& dialog) {
                                         dialog.uiType = uiType;
                                         dialog.aboveGuide_ = aboveGuide;
                                         RunOnClose(dialog.Owner(), callBack);
                                       });
  PlayerGOD::w().AddOpration("ClickSet");
}

void GameSetUICtrl::AniClose(Callback<> callBack) {
  if (const auto dialog = I()) return dialog->CloseUI(std::move(callBack));
  FunHelper::SafeInvoke(callBack);
}

void GameSetUICtrl::CloseUI(Callback<> callback) { CloseDialog(kCloseSeconds, std::move(callback)); }

void GameSetUICtrl::OnAwake() {
  // Set before the base wakes, so that I() already answers with this dialog while the base's
  // OnAwake runs.
  RunState<Handle<GameSetUICtrl>>() = this;
  GameSetUICtrl_Base::OnAwake();
}

void GameSetUICtrl::OnStart() {
  ShowSwitches();
  InitSpeedButtons();
  InitCountDownButtons();
  // Support shows when the dialog is opened from the level map, Lobby when it is opened during a
  // round.
  support_->Owner()->SetActive(uiType == UIShowPos::LevelMap);
  lobby_->Owner()->SetActive(uiType == UIShowPos::GameIng);
  // Takes the clip at time 0 only, where StandAboveGuide would play it.
  if (aboveGuide_) Owner()->Require<Animation>()->Sample("AboveGuide", 0);
}

// Redraws all six switches whichever changed. Sound and music take their state from the audio
// classes, the other four from PlayerGOD.
void GameSetUICtrl::ShowSwitches() {
  const PlayerGOD& options = PlayerGOD::r();
  SwapState(soundBotton_->Owner(), SingleAudio::CanPlay());
  SwapState(musicButton_->Owner(), MusicAudio::CanPlay());
  SwapState(voice_->Owner(), options.VoiceIsMale);
  SwapState(notificationButton_->Owner(), options.CanNotifications);
  SwapState(autoDaube_->Owner(), options.IsShowAutoSelect);
  SwapState(smallCard_->Owner(), options.IsSmallCardModel);
}

void GameSetUICtrl::OnMusicButtonClick() {
  MusicAudio::SetCanPlay(!MusicAudio::CanPlay());
  ShowSwitches();
}

void GameSetUICtrl::OnSoundBottonClick() {
  SingleAudio::SetCanPlay(!SingleAudio::CanPlay());
  ShowSwitches();
}

void GameSetUICtrl::OnVoiceClick() {
  Flip(&PlayerGOD::VoiceIsMale);
  ShowSwitches();
}

void GameSetUICtrl::OnNotificationButtonClick() {
  // Flip answers the new value, so the removal happens only on switching off; switching on just
  // stores the option.
  if (!Flip(&PlayerGOD::CanNotifications)) NotificationManger::I().RemoveAllNotifiCation();
  ShowSwitches();
}

void GameSetUICtrl::OnAutoDaubeClick() {
  const bool isOffered = Flip(&PlayerGOD::IsShowAutoSelect);
  // With the button no longer offered, the automatic choice is cleared too; offering it again does
  // not bring back a former true.
  if (!isOffered) PlayerGOD::w().IsAutoSelect = false;
  MessageManger::SendMessage(VQEnvets::IsShowAutoSelectButton, isOffered);
  ShowSwitches();
}

void GameSetUICtrl::OnSmallCardClick() {
  // The argument flips the option before the message is sent, so receivers and ShowSwitches both
  // see the new value.
  MessageManger::SendMessage(VQEnvets::CardShowModelChange, Flip(&PlayerGOD::IsSmallCardModel));
  ShowSwitches();
}

void GameSetUICtrl::OnSupportClick() { PCF::SendFeedback(); }

void GameSetUICtrl::OnLobbyClick() {
  // Starts the closing clip but not CloseDialog, so the screen itself stays until the question is
  // answered. Either answer then closes it at once, and only leaveRound goes on to send
  // QuitGameIn.
  DialogPanel::Close(Content());
  const auto leaveRound = [] {
    CloseAtOnce();
    MessageManger::SendMessage(ProjectMessage::QuitGameIn);
  };
  TipUIManagerCtrl::I().ShowAskWindow("Back To Lobby", "Are you sure? Departure will lose your betting and winnings!",
                                      leaveRound, CloseAtOnce);
}

void GameSetUICtrl::InitSpeedButtons() {
  OprationChilds(callSpeed_, [this](int i, const Handle<Node>& choice) {
    OnClick(choice->Require<Button>(), [this, i] { OnCallSpeedChange(i); });
  });
  UpdateCallSpeedButtons(PlayerGOD::r().NumberCallSpeedIndex);
}

void GameSetUICtrl::UpdateCallSpeedButtons(int index) {
  // Speed works as a level: index 2 lights choices 0, 1 and 2, whereas the countdown lights its
  // index alone.
  OprationChilds(callSpeed_, [index](int i, const Handle<Node>& choice) { TogleState(choice, i <= index); });
}

void GameSetUICtrl::OnCallSpeedChange(int index) {
  if (index == PlayerGOD::r().NumberCallSpeedIndex) return;
  PlayerGOD::w().NumberCallSpeedIndex = index;
  UpdateCallSpeedButtons(index);
  MessageManger::SendMessage(BingoGameEvent::CallNumberSpeechChange);
}

void GameSetUICtrl::InitCountDownButtons() {
  OprationChilds(countDownIn_, [this](int i, const Handle<Node>& choice) {
    // Labels come from CountDownInValues by child position, so the children must not outnumber the
    // values and have to stand in their order.
    DepthForeach<Text>(choice, [i](Text& text) { text.SetText(std::to_string(BingoPCD::CountDownInValues.at(i))); });
    OnClick(choice->Require<Button>(), [this, i] { OnCountDownInChange(i); });
  });
  UpdateCountDownInButtons(PlayerGOD::r().CountDownInIndex);
}

void GameSetUICtrl::UpdateCountDownInButtons(int index) {
  OprationChilds(countDownIn_, [index](int i, const Handle<Node>& choice) { TogleState(choice, i == index); });
}

void GameSetUICtrl::OnCountDownInChange(int index) {
  if (index == PlayerGOD::r().CountDownInIndex) return;
  PlayerGOD::w().CountDownInIndex = index;
  UpdateCountDownInButtons(index);
}
