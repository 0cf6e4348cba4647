/*
 * Shows the daily and the weekly quests as two lists, of which one is visible at a time. Choosing
 * a tab fills its rows again from the quest table and the saved progress, which the quest manager
 * holds. Collecting a reward changes the saved state, after which the row is drawn again from it.
 */
#include "lobby/quests/quest_screen.h"

#include "core/helpers/string_helper.h"
#include "framework/nodes/appearance.h"
#include "framework/nodes/children.h"
#include "lobby/quests/quest_manager.h"
#include "lobby/quests/quest_reward.h"
#include "platform/ui/controls/slider.h"
#include "ui/text/number_format.h"

using namespace TransformExtensions;

namespace {

void ShowProgress(const Handle<Node>& item, const GameTaskConfig& config) {
  const QuestSaveItem* saved = GameTaskMananger::I().GetQuestSaveItemById(config.id);
  // A quest with nothing saved gets the default, whose state None hides the bar, the button and
  // the mark alike.
  const QuestSaveItem quest = saved ? *saved : QuestSaveItem();
  const Handle<Slider> progress = item->Require<Slider>("ProgressSlider");
  // The division is done in float: 3 of 5 gives 0.6, where whole numbers would give 0.
  progress->SetValue(static_cast<float>(quest.Count) / static_cast<float>(config.targetCount));
  SetTextString(progress->Require("ProgressText"), StringHelper::Format("{0}/{1}", quest.Count, config.targetCount));

  // The three parts share one place in the life of a quest: the bar while it runs, the button once
  // it is finished, the mark after collecting. The states exclude each other, so at most one part
  // shows.
  progress->Owner()->SetActive(quest.State == QuestState::InProgress);
  item->Require("Receive")->SetActive(quest.State == QuestState::Finish);
  item->Require("WaitRestMark")->SetActive(quest.State == QuestState::WaitReSet);
}

/// What a quest's row fills in, which the template of the rows must hold.
void RequireRowParts(const Handle<Node>& item) {
  // The results are dropped. Looking the parts up here checks the template when the dialog is
  // bound, before a row is made from it.
  for (const char* part : {"Icon", "Title", "Descript", "RewardIcon", "RewardCount", "WaitRestMark"})
    item->Require(part);
  item->Require<Button>("Receive");
  item->Require<Slider>("ProgressSlider")->Require("ProgressText");
}

}  // namespace

void QuestUICtrl_Base::FindObjs() {
  const auto bind = [](const Handle<Node>& body) {
    const TaskBody_IC bound{body, body->Require("TaskItem"), body->Require("TaskBody/Viewport/TaskBodyList")};
    RequireRowParts(bound.taskItem);
    return bound;
  };
  dailyBody_ = bind(Require("Content/DailyTaskBody"));
  weeklyBody_ = bind(Require("Content/WeeklyTaskBody"));
}

void QuestUICtrl_Base::InitUIEvent() {
  daily_ = OnClick("Content/Menus/Daily", &QuestUICtrl_Base::OnDailyClick);
  weekly_ = OnClick("Content/Menus/Weekly", &QuestUICtrl_Base::OnWeeklyClick);
  // Each tab shows whether it is the chosen one.
  for (const Handle<Button>& tab : {daily_, weekly_}) {
    tab->Owner()->Require("On");
    tab->Owner()->Require("Off");
  }
  OnClick("Content/CloseButton", &QuestUICtrl_Base::OnCloseButtonClick);
}

void QuestUICtrl::OnStart() {
  // Opening the list counts as having seen the newly finished quests. Their rewards still wait,
  // since only the list of news is emptied.
  GameTaskMananger::I().ClearnNewFinish();
  // Called directly, because ChooseTab would take the daily tab for one that is already shown and
  // fill nothing.
  ShowUIByGropType(nowShowType_);
}

void QuestUICtrl::ChooseTab(QuestGroupType group) {
  if (group != nowShowType_) ShowUIByGropType(group);
}

void QuestUICtrl::ShowUIByGropType(QuestGroupType group) {
  nowShowType_ = group;
  const bool isDaily = group == QuestGroupType::Daily;
  dailyBody_.root->SetActive(isDaily);
  weeklyBody_.root->SetActive(!isDaily);
  SwapState(daily_->Owner(), isDaily);
  SwapState(weekly_->Owner(), !isDaily);

  const TaskBody_IC& body = isDaily ? dailyBody_ : weeklyBody_;
  const auto isInGroup = [group](const GameTaskConfig& config) { return config.groupBy == group; };
  // The index counts the quests of this group only, so the rows follow the table's order without
  // gaps. The returned list lives until the loop ends.
  for (int index = 0; const GameTaskConfig& config : GameTaskMananger::I().GetAllTaskConfig(isInGroup)) {
    FillItem(GetChild(body.taskBodyList, index++, body.taskItem), config);
  }
}

void QuestUICtrl::FillItem(const Handle<Node>& item, const GameTaskConfig& config) {
  item->SetName("Quest" + std::to_string(config.id));
  SetImageSprite(item->Require("Icon"), GameTaskMananger::LoadTaskTypeIcon(config.taskType));
  SetTextString(item->Require("Title"), config.title);
  SetTextString(item->Require("Descript"), StringHelper::Format(config.descript, config.targetCount));
  QuestReward::ShowIcon(config, item->Require("RewardIcon"));
  SetTextString(item->Require("RewardCount"), NumberExtention::ToMoneyStr(config.rewardCount));
  ShowProgress(item, config);

  const Handle<Button> receive = item->Require<Button>("Receive");
  // Rows are filled again at every change of tab, and without this each visit would add one more
  // handler to the button.
  receive->onClick.Clear();
  // The quest is captured by value, as the list that it comes from is gone by the time of a press.
  OnClick(receive, [item, config] {
    QuestReward::Collect(config, item->Require("RewardIcon"));
    // Reads the state that Collect has just changed, so the button gives way to the waiting mark.
    ShowProgress(item, config);
  });
}
