/*
 * Fills a dialog from one finished quest, collects the reward when OK is pressed, and answers the
 * caller after closing. The quest and the callback must be set before InitUI, which reads the
 * quest.
 */
#include "lobby/quests/quest_finished_dialog.h"

#include <utility>

#include "core/helpers/string_helper.h"
#include "framework/nodes/appearance.h"
#include "framework/nodes/util.h"
#include "framework/scheduling/scheduler.h"
#include "framework/screens/ui_manager.h"
#include "lobby/quests/quest_reward.h"
#include "ui/top_bar/top_bar.h"

using namespace TransformExtensions;

void QuestFinihTipUICtrl::Show(GameTaskMananger::FinishedQuest finishTask, Callback<bool> callback) {
  UIManager::I().OpenUI<QuestFinihTipUICtrl>(VQPUI::I().QuestFinihTipUI, [=](QuestFinihTipUICtrl& dialog) {
    dialog.finishTask_ = finishTask;
    dialog.callback_ = callback;
    dialog.InitUI();
  });
}

void QuestFinihTipUICtrl::InitUI() {
  const GameTaskConfig& config = finishTask_.A;
  SetTextString(Require("Content/Title"), config.title);
  SetTextString(Require("Content/TextContent"), StringHelper::Format(config.finishTip, config.targetCount));
  SetImageSprite(Require("Content/IconBg/TaskIcon"), GameTaskMananger::LoadTaskTypeIcon(config.taskType));

  const Handle<Node> reward = Util::CreateObj(Require("Content/ToolItem"), Require("Content/ToolItems"));
  // Kept for OnOkClick, where the reward takes flight from this icon.
  rewardIcon_ = reward->Require("Icon");
  QuestReward::ShowIcon(config, rewardIcon_);
  SetTextString(reward->Require("Value"), std::to_string(config.rewardCount));
}

void QuestFinihTipUICtrl::OnOkClick() {
  // A second press while the reward is flying finds the flag set, so the close is scheduled only
  // once.
  if (std::exchange(isReward_, true)) return;
  QuestReward::Collect(finishTask_.A, rewardIcon_);
  // With no top bar there is no flight to wait for. Otherwise the dialog stays open for the second
  // that the flight from its icon takes.
  if (!TopBarCtrl::I()) return Close();
  SchudleManger::I().Schudle(Bind(this, &QuestFinihTipUICtrl::Close), QuestReward::kFlySeconds);
}

void QuestFinihTipUICtrl::Close() {
  CloseDialog(kCloseSeconds, [callback = callback_] { callback(false); });
}
