#include "round_engine/config/bet_rules.h"

#include <algorithm>

#include "round_engine/round/bingo_engine.h"

namespace VQPCD {
namespace {

// By box level; the first entry is for a bet that is not on offer.
constexpr std::array kPuzzlePieces{2, 0, 1, 1, 2};
constexpr std::array kCrops{2, 1, 1, 2, 2};

}  // namespace

int GetBoxLevel(int perCardBet) {
  const auto& bets = BingoEngine::PerCardBetValues;
  const auto bet = std::ranges::find(bets, perCardBet);
  return bet == bets.end() ? 0 : static_cast<int>(bet - bets.begin()) + 1;
}

GiftBoxType GetBoxType(int perCardBet) { return static_cast<GiftBoxType>(GetBoxLevel(perCardBet)); }

int MarkNumberXpCount(int perCardBet) { return GetBoxLevel(perCardBet); }

int GetPuzzleCount(int perCardBet, int /*cardCount*/) { return kPuzzlePieces.at(GetBoxLevel(perCardBet)); }

int GetCropCollectCount(int perCardBet) { return kCrops.at(GetBoxLevel(perCardBet)); }

}  // namespace VQPCD
