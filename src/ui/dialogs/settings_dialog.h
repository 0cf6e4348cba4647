// The settings, in the lobby and during a round. Every choice is stored at once.
#pragma once

#include "ui/dialogs/dialog.h"

/// What the settings tell the round's screens over the message bus. Each carries the new value, a bool.
enum class VQEnvets { IsShowAutoSelectButton = 0, CardShowModelChange = 1 };

enum class UIShowPos { LevelMap = 0, GameIng = 1 };

class GameSetUICtrl_Base : public Dialog {
 protected:
  const GameAsset& Address() const override { return UITypeDefine::I().GameSetUI; }
  void FindObjs() override;
  void InitUIEvent() override;

  virtual void OnMusicButtonClick() {}
  virtual void OnSoundBottonClick() {}
  virtual void OnVoiceClick() {}
  virtual void OnNotificationButtonClick() {}
  virtual void OnAutoDaubeClick() {}
  virtual void OnSmallCardClick() {}
  virtual void OnCloseClick() {}
  virtual void OnConnectFBClick() {}
  virtual void OnLogoutFBClick() {}
  virtual void OnSupportClick() {}
  virtual void OnLobbyClick() {}

  Handle<Button> musicButton_;
  Handle<Button> soundBotton_;
  Handle<Button> voice_;
  Handle<Button> notificationButton_;
  Handle<Button> autoDaube_;
  Handle<Button> smallCard_;
  Handle<Node> callSpeed_;
  Handle<Node> countDownIn_;
  Handle<Button> support_;
  Handle<Button> lobby_;
};

class GameSetUICtrl : public GameSetUICtrl_Base {
 public:
  /// Empty when there is no such dialog.
  static Handle<GameSetUICtrl> I();

  /// `callBack` runs when the dialog closes, whichever way.
  static void Show(UIShowPos uiType, Callback<> callBack = {});
  /// The same, for a round whose guide speaks along the bottom of the screen meanwhile: the dialog leaves that free.
  static void ShowAboveGuide();
  /// Closes the dialog if there is one. `callBack` runs as soon as there is none.
  static void AniClose(Callback<> callBack = {});
  /// `callback` runs when the close ends. A close asked while one goes on does nothing, and its callback never runs.
  void CloseUI(Callback<> callback = {});

  UIShowPos uiType = UIShowPos::LevelMap;

 protected:
  void OnAwake() override;
  void OnStart() override;

  void OnMusicButtonClick() override;
  void OnSoundBottonClick() override;
  void OnVoiceClick() override;
  void OnNotificationButtonClick() override;
  void OnAutoDaubeClick() override;
  void OnSmallCardClick() override;
  void OnCloseClick() override { CloseUI(); }
  void OnSupportClick() override;
  void OnLobbyClick() override;

 private:
  static void Open(UIShowPos uiType, bool aboveGuide, Callback<> callBack);
  void ShowSwitches();

  void InitSpeedButtons();
  void UpdateCallSpeedButtons(int index);
  void OnCallSpeedChange(int index);

  void InitCountDownButtons();
  void UpdateCountDownInButtons(int index);
  void OnCountDownInChange(int index);

  bool aboveGuide_ = false;
};
