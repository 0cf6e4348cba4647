// Announces one finished quest and collects its reward. The game does not open it at present.
#pragma once

#include "lobby/quests/quest_manager.h"
#include "ui/dialogs/dialog.h"

class QuestFinihTipUICtrl_Base : public Dialog {
 protected:
  const GameAsset& Address() const override { return VQPUI::I().QuestFinihTipUI; }
  void InitUIEvent() override { OnClick("Content/Ok", &QuestFinihTipUICtrl_Base::OnOkClick); }

  virtual void OnOkClick() {}
};

class QuestFinihTipUICtrl : public QuestFinihTipUICtrl_Base {
 public:
  /// `callback` hears, once the dialog has gone, whether the player shared the news; there is no way to.
  static void Show(GameTaskMananger::FinishedQuest finishTask, Callback<bool> callback);

 protected:
  void OnOkClick() override;

 private:
  void InitUI();
  void Close();

  GameTaskMananger::FinishedQuest finishTask_;
  Callback<bool> callback_;
  bool isReward_ = false;
  Handle<Node> rewardIcon_;
};
