/*
 * Pays in two stages. The box and the steps of SummaryItemTypeQuence first pay for tools, marks
 * and bingos by adding to the engine's tally; RewardToPlayer then credits the tally's totals to
 * the stored player data in one go. Puzzle pieces bypass the tally: DoCollectPuzzle places them at
 * once and credits a finished puzzle itself. The steps share one tally, so their order decides the
 * amounts, and Run is meant for one call per round, because nothing here resets it.
 */
#include "round_engine/payout/round_payout.h"

#include <algorithm>
#include <limits>

#include "core/helpers/saturated.h"
#include "data/player/pdm.h"
#include "data/player/player_game_data.h"
#include "data/player/player_options.h"
#include "round_engine/config/bet_rules.h"
#include "round_engine/config/item_kinds.h"
#include "round_engine/config/levels.h"
#include "round_engine/payout/gift_boxes.h"
#include "round_engine/payout/progression.h"
#include "round_engine/payout/puzzle_manager.h"
#include "round_engine/round/classic_bingo_engine.h"
#include "round_engine/round/engine_hooks.h"

namespace {

constexpr int kCoinsPerCoinTool = 300;
constexpr int kLevelUpCoins = 200;
constexpr int kLevelUpCoinsPerLevel = 10;
/// By a card's bingos, from two; the last stands for that many or more.
constexpr std::array kManyBingoQuests{QuestType::DoubleBingo, QuestType::TripleBingo, QuestType::MegaBingo};

const GameLevelConfig& Level() { return ClassicBingoEngine::LevelConfig(); }

// Counts too large for int are capped at its maximum, so 3,000,000,000 coins show as
// 2,147,483,647. Only this snapshot is capped; the stored count is untouched.
std::vector<ToolsItem> GetPlayerItemInfos() {
  const PlayerGD& player = PlayerGD::r();
  const auto narrow = [](std::int64_t count) {
    return static_cast<int>(std::min<std::int64_t>(count, std::numeric_limits<int>::max()));
  };
  return {{ItemType::Coin, narrow(player.CoinCount)},
          {ItemType::Diamond, narrow(player.DiamonCount)},
          {ItemType::Power, narrow(player.GetPowerCount())},
          {ItemType::Xp, player.NowXpCount},
          {ItemType::PlayerLevel, player.PlayerLevel}};
}

void Credit(const ToolsItem& reward) {
  if (reward.ItemType() == ItemType::BounsPool) {
    PlayerGD::w().HouriBounsCount = Reachable::Added(Reachable::kCount, PlayerGD::r().HouriBounsCount, reward.Count);
  } else if (reward.ItemType() == ItemType::Power) {
    // A round never pays epic powers.
    const auto powers = BingoPCF::CreateGatherItems(reward.Count, {ItemType::BasicPower, ItemType::RarePower});
    PDM::ChangePower(powers, /*isBroadcaset=*/false);
  } else {
    VQPCD::ChangeItemData(reward.ItemType(), reward.Count, 0, /*isBroadcaset=*/false);
  }
}

/// Credits the step's rewards, and notes the player's holdings around that.
void CreditStep(RewardStep& step) {
  step.Before = GetPlayerItemInfos();
  std::ranges::for_each(step.Rewards, Credit);
  step.After = GetPlayerItemInfos();
}

/// Places pieces in the level's puzzle and pays for finishing it. Pieces beyond the last are lost.
std::vector<RewardPuzzleInfo> DoCollectPuzzle(int puzzleCount) {
  // An empty list means that no pieces were handled, and CommonSummaryDoThing then leaves the step
  // without a record. This return also keeps puzzleCount above zero, so the bounds of the clamp
  // below are in order.
  if (puzzleCount <= 0 || !ClassicBingoEngine::PuzzleTakesPieces()) return {};
  const auto puzzle = ClassicBingoEngine::PuzzleDeatil();
  RewardPuzzleInfo step;
  step.NowLevel = puzzle->NowLevel;
  step.TargetCount = VQPCD::GetPuzzleCount(Level(), puzzle->NowLevel);
  step.BeforeCount = puzzle->GetCount;

  // Takes no more pieces than there is room for. With a target of 9, 7 placed and 5 new ones, the
  // room is 2 and 2 are placed; a puzzle already at or past its target takes 0.
  const int placed = std::clamp(Saturated::Sum(step.TargetCount, -std::max(step.BeforeCount, 0)), 0, puzzleCount);
  step.UseIndexs = puzzle->RandomGetUnUsePos(placed);
  puzzle->SetIsUsed(step.UseIndexs);
  puzzle->GetCount = Saturated::Sum(puzzle->GetCount, placed);
  // The prize goes straight to the player, not into the tally, so the doubling steps do not touch
  // it.
  if (puzzle->GetCount >= step.TargetCount) {
    puzzle->IsFinish = step.IsComplish = true;
    step.Rewards = {{ItemType::BounsPool, 1}};
    CreditStep(step);
  }
  PlayerGOD::w().LocalPuzzleVersion = Reachable::Added(Reachable::kAmount, PlayerGOD::r().LocalPuzzleVersion, 1);
  // The record was changed in place; this call saves it, so it has to follow the last change.
  BingoPuzzleManager::I().SetPuzzleDetail(Level().Level, puzzle);
  return {step};
}

/// Counts the round and its experience towards the next level, and pays for reaching it.
std::optional<RewardStep> AdvanceLevel(int xp) {
  const std::vector<ToolsItem> before = GetPlayerItemInfos();
  PlayerGD::w().LevelUpPalyTimes = Reachable::Added(Reachable::kCount, PlayerGD::r().LevelUpPalyTimes, 1);
  if (!VQPCD::AddXp(xp, /*isBroadcaset=*/false)) return std::nullopt;

  // Read after AddXp, so the reward goes by the new level: reaching level 12 pays 200 + 12 * 10 =
  // 320 coins.
  const int level = PlayerGD::r().PlayerLevel;
  PDM::AddVipPoint(level, /*isBroadcast=*/false);
  const ToolsItem reward{ItemType::Coin,
                         Saturated::Sum(kLevelUpCoins, Saturated::Product(level, kLevelUpCoinsPerLevel))};
  Credit(reward);
  return RewardStep{{reward}, before, GetPlayerItemInfos()};
}

}  // namespace

// Everything that adds to the tally has to run before RewardToPlayer, which credits what the tally
// holds at that moment. The box comes before the common steps, so Xp, coins and diamonds that it
// adds are doubled too.
void RoundPayout::Run() {
  RecoderSummaryBefore();
  SummaryBox();
  DoCommonSummary();
  RewardToPlayer();
  UpdateStatistics();
}

void RoundPayout::RecoderSummaryBefore() { records_[BingoPCD::SummaryBefore].Before = GetSummaryItemsValues(); }

void RoundPayout::SummaryBox() {
  // A box that cannot pay is never shown as a prize, even when the tally holds one.
  const std::optional<GiftBoxType> box = GiftBoxes::Offered(BingoEngine::PerCardBet());
  // Returns before records_ is indexed, because indexing alone would create an empty record.
  if (!box || engine_.GetNRR(*box) == 0) return;
  SummaryInfo& step = records_[BingoPCD::SummaryBox];
  step.Rewards = GiftBoxes::Open(*box);
  step.Before = GetSummaryItemsValues();
  // The box's own pieces are placed here, apart from those daubed on the cards.
  if (const int pieces = step.GetRewardValue(ItemType::Puzzle); pieces != 0) {
    step.BoxGetPuzzle = DoCollectPuzzle(pieces);
  } else {
    AddToTally(step.Rewards);
  }
  step.After = GetSummaryItemsValues();
}

void RoundPayout::DoCommonSummary() {
  for (const auto& [type, key] : SummaryItemTypeQuence) {
    const int count = engine_.GetNRR(type);
    if (count == 0) continue;
    SummaryInfo step;
    step.Before = GetSummaryItemsValues();
    // The record is stored only after the step succeeds; pieces that the level's puzzle cannot
    // take leave none.
    if (!CommonSummaryDoThing(step, type, count)) continue;
    step.After = GetSummaryItemsValues();
    records_[key] = std::move(step);
  }
}

bool RoundPayout::CommonSummaryDoThing(SummaryInfo& step, ItemType type, int count) {
  if (type == ItemType::Puzzle) {
    step.SummaryPuzzleInfo = DoCollectPuzzle(count);
    return !step.SummaryPuzzleInfo.empty();
  }
  step.Rewards = RewardsFor(type, count);
  // Powers are already in the tally as what they are paid in.
  if (type != ItemType::Power) AddToTally(step.Rewards);
  return true;
}

// Only computes; the caller adds the result to the tally. The doubling cases read the tally as it
// stands, so their result depends on which steps ran before.
std::vector<ToolsItem> RoundPayout::RewardsFor(ItemType type, int count) const {
  using enum ItemType;
  switch (type) {
    case XpTool:
      return {{Xp, Saturated::Product(count, Level().XpToolValue)}};
    case MarkNumber:
      return {{Xp, Saturated::Product(count, VQPCD::MarkNumberXpCount(BingoEngine::PerCardBet()))}};
    case CoinTool:
      return {{Coin, Saturated::Product(count, kCoinsPerCoinTool)}};
    case DiamondTool:
      return {{Diamond, count}};
    case Bingo:
      // Three bingos at a bet of 2 pay 3 * 2 = 6 diamonds.
      return {{Diamond, Saturated::Product(count, BingoEngine::PerCardBet())}};
    case DoubleXp:
      // Adding the amount already there doubles it: 250 becomes 500. The count is not used, so two
      // of these still double once.
      return {{Xp, engine_.GetNRR(Xp)}};
    case DoubleAllWin: {
      std::vector<ToolsItem> rewards;
      for (const ItemType doubled : CanDoubleTypes) {
        // Comes after DoubleXp, so those 500 Xp become 1000 here. Kinds with nothing won are left
        // out.
        if (const int won = engine_.GetNRR(doubled); won > 0) rewards.push_back({doubled, won});
      }
      return rewards;
    }
    default:
      return {{type, count}};
  }
}

void RoundPayout::RewardToPlayer() {
  SummaryInfo& step = records_[BingoPCD::SummaryRewardToPlayer];
  step.Rewards = GetSummaryItemsValues();
  CreditStep(step);
  step.SummaryXpProBefore = VQPCD::NowLevelUpProgress();
  step.PlayerLevelUpInfo = AdvanceLevel(engine_.GetNRR(ItemType::Xp));
  step.SummaryXpProAfter = VQPCD::NowLevelUpProgress();
}

void RoundPayout::UpdateStatistics() {
  PlayerGD& player = PlayerGD::w();
  player.TotalBingoCount =
      Reachable::Added(Reachable::kAmount, player.TotalBingoCount, engine_.GetNRR(ItemType::Bingo));
  player.TotalCardPlay = Reachable::Added(Reachable::kAmount, player.TotalCardPlay, BingoEngine::PanelCount());

  const auto& report = EngineHooks::I().updateByTaskType;
  report(QuestType::PlayAnyRound, 1);
  report(QuestType::DaubTiles, engine_.GetNRR(ItemType::MarkNumber));
  for (const BingoPanel* panel : engine_.PanelDatas()) {
    const std::size_t bingos = panel->BingoInfos.size();
    // "A bingo on so many cards" takes every card that has one, the rest only cards with that many.
    if (bingos > 0) report(QuestType::SingleBingo, 1);
    // A card with 3 bingos reports TripleBingo (min(2, 3) - 1 = 1), one with 5 reports MegaBingo
    // (min(4, 3) - 1 = 2). The test for more than one keeps the unsigned index from wrapping below
    // zero.
    if (bingos > 1) report(kManyBingoQuests[std::min(bingos - 1, kManyBingoQuests.size()) - 1], 1);
  }
}

void RoundPayout::AddToTally(const std::vector<ToolsItem>& rewards) {
  for (const ToolsItem& reward : rewards) engine_.AddNRR(reward.Type, reward.Count);
}

std::vector<ToolsItem> RoundPayout::GetSummaryItemsValues() const {
  std::vector<ToolsItem> values;
  for (const ItemType type : SummaryItemTypes) values.push_back({type, engine_.GetNRR(type)});
  return values;
}
