// The records of a round's payout, one for each step, from which the summary screen plays it back.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "defs/tools_item.h"

/// What a step gave, and the counters before and after it. Those are either the round's tally (Xp, Coin, Diamond,
/// Power) or, where the player is credited, the player's holdings (Coin, Diamond, Power, Xp, PlayerLevel).
struct RewardStep {
  std::vector<ToolsItem> Rewards;
  std::vector<ToolsItem> Before;
  std::vector<ToolsItem> After;

  // 0 for a kind that the list does not hold.
  int GetRewardValue(ItemType type) const { return ToolsItem::GetCount(Rewards, type); }
  int GetBeforeValue(ItemType type) const { return ToolsItem::GetCount(Before, type); }
  int GetAfterValue(ItemType type) const { return ToolsItem::GetCount(After, type); }
};

/// Pieces added to the level's puzzle. The inherited lists are filled only when they complete it.
struct RewardPuzzleInfo : RewardStep {
  std::vector<int> UseIndexs;  ///< The places that were filled.
  int BeforeCount = 0;
  int TargetCount = 0;
  int NowLevel = 0;  ///< The puzzle's stage.
  bool IsUpLevel = false;
  int UpLevel = 0;
  bool IsComplish = false;
};

struct SummaryInfo : RewardStep {
  /// On SummaryBox, when the box held puzzle pieces.
  std::vector<RewardPuzzleInfo> BoxGetPuzzle;
  /// On SummaryPuzzle.
  std::vector<RewardPuzzleInfo> SummaryPuzzleInfo;

  // On SummaryRewardToPlayer.

  /// Only when the player gained a level.
  std::optional<RewardStep> PlayerLevelUpInfo;
  /// The progress towards the next level, 0 to 1. After a level-up the second is that within the new level.
  float SummaryXpProBefore = 0;
  float SummaryXpProAfter = 0;
};

/// By the keys below. A step that had nothing to pay has no record.
using SummaryRecords = std::map<std::string_view, SummaryInfo>;

namespace BingoPCD {

// In the order of the payout. The first and the last are always there.
inline constexpr std::string_view SummaryBefore = "SummaryBefore";
inline constexpr std::string_view SummaryBox = "SummaryBox";
inline constexpr std::string_view SummaryXpTool = "SummaryXpTool";
inline constexpr std::string_view SummaryMarkNumber = "SummaryMarkNumber";
inline constexpr std::string_view SummaryCoinTool = "SummaryCoinTool";
inline constexpr std::string_view SummaryDiamonTool = "SummaryDiamonTool";
inline constexpr std::string_view SummaryBingo = "SummaryBingo";
inline constexpr std::string_view SummaryPower = "SummaryPower";
inline constexpr std::string_view SummaryDoubleXp = "SummaryDoubleXp";
inline constexpr std::string_view SummaryDoubleAll = "SummaryDoubleAll";
inline constexpr std::string_view SummaryPuzzle = "SummaryPuzzle";
inline constexpr std::string_view SummaryRewardToPlayer = "SummaryRewardToPlayer";

}  // namespace BingoPCD

/// A kind that the round counted, and the key of the record that pays for it.
struct SummaryStep {
  ItemType type;
  std::string_view key;
};

/// What the player is paid in.
inline constexpr std::array SummaryItemTypes{ItemType::Xp, ItemType::Coin, ItemType::Diamond, ItemType::Power};
/// What DoubleAllWin doubles.
inline constexpr std::array CanDoubleTypes{ItemType::Xp, ItemType::Coin, ItemType::Diamond};
/// The steps between the box and the credit. The doubling ones come late, so that they double all the rest.
inline constexpr auto SummaryItemTypeQuence = std::to_array<SummaryStep>({
    {ItemType::XpTool, BingoPCD::SummaryXpTool},
    {ItemType::MarkNumber, BingoPCD::SummaryMarkNumber},
    {ItemType::CoinTool, BingoPCD::SummaryCoinTool},
    {ItemType::DiamondTool, BingoPCD::SummaryDiamonTool},
    {ItemType::Bingo, BingoPCD::SummaryBingo},
    {ItemType::Power, BingoPCD::SummaryPower},
    {ItemType::DoubleXp, BingoPCD::SummaryDoubleXp},
    {ItemType::DoubleAllWin, BingoPCD::SummaryDoubleAll},
    {ItemType::Puzzle, BingoPCD::SummaryPuzzle},
});
