/*
 * Turns a level's saved schedule into one target per card, 1 to win and 0 to lose. A round loads
 * the level's record, takes a slot for each card unless the level is still protected, counts the
 * round and saves the record. A used-up schedule is redrawn on the spot, even between two cards of
 * one round.
 */
#include "round_engine/round/bingo_reward_ctrl.h"

#include "core/helpers/random_helper.h"
#include "core/helpers/saturated.h"
#include "data/player/player_game_data.h"
#include "round_engine/config/level_records.h"
#include "round_engine/round/bingo_engine.h"

namespace {

using Schedule = BingoRewardCtrl::CardBingoCountData;

/// How many cards on the next winner comes: 2 or 3 in the normal mode, 1 to 3 in the other.
int DrawGap(bool isNomarl) {
  // The cast drops the fraction, so 1 and 2 each cover 1.0 of the 2.6-wide range and 3 covers 0.6.
  // The mean gap is 4.8 / 2.6, about 1.85 cards, against 2.5 in the normal mode.
  return isNomarl ? RandomHelper::Random(2, 4) : static_cast<int>(RandomHelper::Random(1.0, 3.6));
}

std::vector<int> DrawSlots(bool isNomarl) {
  std::vector<int> slots(BingoRewardCtrl::LevelDataCount);
  // Gaps of 3, 2 and 2 mark slots 2, 4 and 6. A gap is at least 1, so the loop moves on each time.
  for (int slot = DrawGap(isNomarl) - 1; slot < std::ssize(slots); slot += DrawGap(isNomarl)) slots[slot] = 1;
  return slots;
}

// Draws a new schedule when the index is out of range, which covers a new record with no data, or
// when the mode has changed since the last draw. The unused slots of the old schedule are then
// lost.
int TakeSlot(Schedule& schedule, bool isNomarl) {
  const bool hasSlot = schedule.index >= 0 && schedule.index < std::ssize(schedule.data);
  if (!hasSlot || schedule.isNomarl != isNomarl) {
    schedule.index = 0;
    schedule.data = DrawSlots(isNomarl);
    schedule.isNomarl = isNomarl;
  }
  return schedule.data[schedule.index++];
}

}  // namespace

std::vector<int> BingoRewardCtrl::GetPanelBingos(const BingoEngine& engine) {
  const int cardCount = static_cast<int>(engine.PanelDatas().size());
  return GetPanelBingos(engine.EngineId(), cardCount, /*isSpecilLevel=*/false, PlayerGD::r().IsNoramlReward);
}

std::vector<int> BingoRewardCtrl::GetPanelBingos(int level, int cardCount, bool /*isSpecilLevel*/, bool isNomarl) {
  const auto schedules = LoadLevelRecords<Schedule>(SAVEKEY);
  Schedule& schedule = (*schedules)[level];
  std::vector<int> targets(cardCount, 1);
  // A protected round keeps the targets at 1 and takes no slots, so the schedule later goes on
  // from where it stood.
  if (schedule.getTimes > ProtectTimes) {
    for (int& target : targets) target = TakeSlot(schedule, isNomarl);
  }
  // A stored count may stand at the type's top.
  schedule.getTimes = Saturated::Sum(schedule.getTimes, 1);
  PDM::SaveCacheLevelData(SAVEKEY, schedules);
  return targets;
}
