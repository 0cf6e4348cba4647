/*
 * Seeds a card for the duel and keeps both fighters' lives. The player's lives are stored on the
 * card and read as kDuelLives until the first loss, while the opponent's are worked out from the
 * card's count of strikes. LetOpponentStrike takes a life for a missed call, and the check after a
 * daub adds the player's strikes.
 */
#include "rooms/survival/fire_and_water.h"

#include <algorithm>

#include "core/helpers/random_helper.h"
#include "rooms/rules/seeding.h"
#include "round_engine/round/bingo_engine.h"

namespace rooms {
namespace {

/// The longest duel that the player can win: every life but one lost.
constexpr std::size_t kLongestDuel = 2 * kDuelLives - 1;
// At most 11 of the called numbers go on a losing card, which leaves the opponent 12 - 11 = 1
// life.
constexpr Between kLosersStrikes{8, kDuelLives - 1};

void FireAndWaterInitPanle(ClassicBingoPanel& card, bool hasBingo) {
  std::vector<int> calls = card.Engine().GetWillCallNumbers();
  // With 12 lives only the first 2 * 12 - 1 = 23 calls are used. If 12 of them strike, at most 11
  // miss, so the player still has a life at the winning strike.
  if (hasBingo) calls.resize(std::min(calls.size(), kLongestDuel));
  for (const int number : RandomHelper::RandomGet(calls, hasBingo ? kDuelLives : kLosersStrikes.Draw())) {
    PlaceNumber(number, OffCentre(BlankCellsFor(card, number)));
  }
  // Has to follow the loop, since it bars the cells that are still without a number.
  NeverCallBlankCells(card);
}

void FireAndWater_CheckBingo(NodeSelectResult& daub) {
  // A daub that is not the player's own adds 0, so it costs the opponent nothing.
  WinOnCount(daub, IsPlayersOwnDaub(daub.SelectType) ? 1 : 0, kDuelLives);
}

}  // namespace

int PlayerLives(const BingoPanel& card) { return card.GetA<int>(kDuelLives); }

int OpponentLives(const BingoPanel& card) { return kDuelLives - CountOf(card); }

OpponentTurn LetOpponentStrike(BingoPanel& card, int number) {
  if (!IsMissedBy(card, number)) return OpponentTurn::Waits;
  card.SetA(PlayerLives(card) - 1);
  if (PlayerLives(card) > 0) return OpponentTurn::Strikes;
  card.UpdatePanelState(PanelSate::BingoError);
  return OpponentTurn::Wins;
}

RoomHooks FireAndWater() { return SeededRoom<FireAndWaterInitPanle>(FireAndWater_CheckBingo); }

}  // namespace rooms
