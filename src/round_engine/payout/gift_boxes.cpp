/*
 * Decides whether a bet gets a gift box and draws what an opened one pays. Both paths filter the
 * box's design row through the same helper, so the offer and the draw follow one rule. The filter
 * runs afresh on each call, so a box offered earlier can turn out empty if the puzzle has since
 * stopped taking pieces.
 */
#include "round_engine/payout/gift_boxes.h"

#include <cmath>
#include <functional>

#include "core/helpers/random_helper.h"
#include "core/helpers/saturated.h"
#include "data/tables/table_data_manager.h"
#include "round_engine/config/bet_rules.h"
#include "round_engine/config/levels.h"
#include "round_engine/round/classic_bingo_engine.h"

namespace GiftBoxes {
namespace {

/// What the box may hold in this round: the pieces of a puzzle that is done are no prize.
std::vector<ProToolItem> Prizes(GiftBoxType box) {
  // The enumerator's number is the row's Level, the same number that GetBoxLevel gives for the
  // bet.
  const auto* row = TableDataMannager::I().FindRow<BoxConfig>(
      VQPCD::BingoConfigs, [=](const BoxConfig& config) { return config.Level == static_cast<int>(box); });
  if (!row) return {};
  std::vector<ProToolItem> prizes = row->Rewards;
  const bool takesPieces = ClassicBingoEngine::PuzzleTakesPieces();
  std::erase_if(prizes,
                [&](const ProToolItem& prize) { return !takesPieces && prize.Type == EnumName(ItemType::Puzzle); });
  return prizes;
}

}  // namespace

std::optional<GiftBoxType> Offered(int perCardBet) {
  const GiftBoxType box = VQPCD::GetBoxType(perCardBet);
  if (Prizes(box).empty()) return std::nullopt;
  return box;
}

std::vector<ToolsItem> Open(GiftBoxType box) {
  const std::vector<ProToolItem> prizes = Prizes(box);
  // Leaves before the draw, which needs at least one prize to choose from.
  if (prizes.empty()) return {};
  const ProToolItem prize = RandomHelper::GetByWeight(prizes, std::mem_fn(&ProToolItem::Probability));
  const ItemType type = EnumFromName<ItemType>(prize.Type).value_or(ItemType::None);
  // Other kinds lose their fraction, so 2.9 pays 2. Experience is multiplied first: 2.5 at an
  // XpToolValue of 50 pays 125, not 100.
  if (type != ItemType::XpTool) return {{type, Saturated::Rounded<int>(std::trunc(prize.Count))}};
  return {{ItemType::Xp,
           Saturated::Rounded<int>(static_cast<double>(prize.Count) * ClassicBingoEngine::LevelConfig().XpToolValue)}};
}

}  // namespace GiftBoxes
