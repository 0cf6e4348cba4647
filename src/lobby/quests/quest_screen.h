// The list of the daily and the weekly quests, where the rewards of finished ones are collected.
#pragma once

#include "data/tables/rows.h"
#include "ui/dialogs/dialog.h"

class QuestUICtrl_Base : public Dialog {
 protected:
  /// One tab's list.
  struct TaskBody_IC {
    Handle<Node> root;
    Handle<Node> taskItem;  ///< The template.
    Handle<Node> taskBodyList;
  };

  const GameAsset& Address() const override { return VQPUI::I().QuestUI; }
  void FindObjs() override;
  void InitUIEvent() override;

  virtual void OnDailyClick() {}
  virtual void OnWeeklyClick() {}
  virtual void OnCloseButtonClick() {}

  Handle<Button> daily_;
  Handle<Button> weekly_;
  TaskBody_IC dailyBody_;
  TaskBody_IC weeklyBody_;
};

class QuestUICtrl : public QuestUICtrl_Base {
 protected:
  void OnStart() override;
  void OnDailyClick() override { ChooseTab(QuestGroupType::Daily); }
  void OnWeeklyClick() override { ChooseTab(QuestGroupType::Weekly); }
  void OnCloseButtonClick() override { CloseDialog(); }

 private:
  void ChooseTab(QuestGroupType group);
  void ShowUIByGropType(QuestGroupType group);
  void FillItem(const Handle<Node>& item, const GameTaskConfig& config);

  QuestGroupType nowShowType_ = QuestGroupType::Daily;
};
