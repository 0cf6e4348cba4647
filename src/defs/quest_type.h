// The kinds and states of quests. Saves and design tables store their numbers.
#pragma once

#include "core/enum_names.h"

enum class QuestGroupType { Daily = 0, Weekly = 1 };

/// What a quest counts. The name is also that of the quest's icon.
enum class QuestType {
  PlayAnyRound = 0,
  DaubTiles = 1,
  PowerUpUse = 2,
  PlayJackpotRound = 3,
  SingleBingo = 4,  ///< Cards with a bingo, however many they have.
  DoubleBingo = 5,  ///< This one and the next two count cards with exactly that many bingos, MegaBingo with more.
  TripleBingo = 6,
  MegaBingo = 7,
  InviteFriends = 8,
  CompleteAll = 9,
};

constexpr auto NamesOf(QuestType) {
  using enum QuestType;
  return NameTable<QuestType>({
      {PlayAnyRound, "PlayAnyRound"},
      {DaubTiles, "DaubTiles"},
      {PowerUpUse, "PowerUpUse"},
      {PlayJackpotRound, "PlayJackpotRound"},
      {SingleBingo, "SingleBingo"},
      {DoubleBingo, "DoubleBingo"},
      {TripleBingo, "TripleBingo"},
      {MegaBingo, "MegaBingo"},
      {InviteFriends, "InviteFriends"},
      {CompleteAll, "CompleteAll"},
  });
}

enum class QuestState {
  None = 0,
  InProgress = 1,
  Finish = 2,  ///< The reward waits to be collected.
  Fail = 3,
  WaitReSet = 4,  ///< The reward was collected; the quest starts again with its next period.
};
