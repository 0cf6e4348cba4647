/*
 * Shows a quest's reward and pays it out once, with the quest's saved state deciding whether there
 * is anything to collect.
 */
#include "lobby/quests/quest_reward.h"

#include "framework/nodes/appearance.h"
#include "lobby/quests/quest_manager.h"
#include "round_engine/payout/progression.h"
#include "round_screen/top_bar/bingo_top_bar.h"
#include "ui/assets/bingo_assets.h"

void QuestReward::ShowIcon(const GameTaskConfig& config, const Handle<Node>& icon) {
  TransformExtensions::SetImageSprite(icon, VQPCD::LoadItemTypeSprite(config.rewardType));
}

void QuestReward::Collect(const GameTaskConfig& config, const Handle<Node>& icon) {
  const QuestSaveItem* quest = GameTaskMananger::I().GetQuestSaveItemById(config.id);
  if (!quest || quest->State != QuestState::Finish) return;
  // Moved on before the grant, so a second call for the same quest stops at the check above.
  GameTaskMananger::I().SetTaskState(config.id, QuestState::WaitReSet);
  // The grant and the flight are given the same time, so that the amount changes as the reward
  // lands.
  VQPCD::ChangeItemData(config.rewardType, config.rewardCount, kFlySeconds, /*isBroadcaset=*/true);
  VQTopBarCtrl::FlyObj(config.rewardType, config.rewardCount, icon->WorldPosition(), kFlySeconds);
}
