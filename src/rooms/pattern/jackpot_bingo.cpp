/*
 * Seeds cards as plain bingo and lays a side prize over them. Once a card is seeded, five of its
 * numbers are drawn and kept with the prize in a Jackpot on the card itself. Each daub is then
 * checked against that state, and the prize is paid at most once. The pool is a separate figure,
 * saved by level, and has no influence on the prize.
 */
#include "rooms/pattern/jackpot_bingo.h"

#include <algorithm>

#include "data/player/reachable.h"
#include "data/player/sample_data_key.h"
#include "rooms/rules/seeding.h"
#include "round_engine/config/level_records.h"
#include "round_engine/round/classic_bingo_engine.h"

namespace rooms {
namespace {

// The pool of a level for which nothing has been saved yet.
constexpr std::int64_t kStartingPool = 10'000;
/// How many of a real card's jackpot numbers lie on its winning pattern. The others are never called.
constexpr Between kCalledJackpotNumbers{1, 2};

// The jackpot state of one card, filled in by JackpotBingo_InitFinish and changed after that only
// when the prize is won.
struct Jackpot {
  std::vector<int> numbers;
  int prize = 0;
  bool isWon = false;
};

// The rules demo has to show a jackpot, which takes four bingos. The target is set first, so that
// it already holds when the card is seeded.
void JackpotBingo_HasBingo(ClassicBingoPanel& card) {
  if (card.VQEngine().IsRuleEngine()) card.TargetBingoCount = kJackpotBingos;
  card.ClassicBingo_HasBingo();
}

void JackpotBingo_NoBingo(ClassicBingoPanel& card) { card.ClassicBingo_NoBingo(); }

// Needs the must-call marks, so it can run only after seeding. In the demo all five cells come
// from the marked ones. On a real card one or two do, and numbers outside the coming calls fill up
// the rest: two marked cells leave three to find.
BingoNodes PickJackpotCells(const ClassicBingoPanel& card) {
  const auto isSeeded = [](const BingoNode& cell) { return cell.ToShapeNode().IsMustCallNode; };
  const BingoNodes seeded = card.FindAllNodes({BingoNode::NoCenter, isSeeded});
  if (card.VQEngine().IsRuleEngine()) return Pick(seeded, kJackpotNumbers);

  const std::vector<int> calls = card.Engine().GetWillCallNumbers();
  const auto isUncalled = [&calls](const BingoNode& cell) {
    return std::ranges::find(calls, cell.Number) == calls.end();
  };
  BingoNodes cells = Pick(seeded, kCalledJackpotNumbers);
  // Counts the cells in hand and not the number drawn, so the total still aims at five if Pick
  // returned fewer.
  const int missing = kJackpotNumbers - static_cast<int>(cells.size());
  std::ranges::copy(Pick(card.FindAllNodes({BingoNode::NoCenter, isUncalled}), missing), std::back_inserter(cells));
  return cells;
}

// The prize is fixed here for the whole round: a bet of 5 per card makes it 500.
void JackpotBingo_InitFinish(ClassicBingoPanel& card) {
  auto& jackpot = card.EditA<Jackpot>();
  for (const BingoNode* cell : PickJackpotCells(card)) jackpot.numbers.push_back(cell->Number);
  jackpot.prize = BingoEngine::PerCardBet() * kJackpotPerBet;
}

void JackpotBingo_CheckBingo(NodeSelectResult& daub) {
  BingoPanel& card = *daub.Panel;
  auto& jackpot = card.EditA<Jackpot>();
  // The bingos of this daub are counted apart from those the card already holds: three held and
  // one new make the four. The flag stops later daubs from paying again.
  if (jackpot.isWon || std::ssize(card.BingoInfos) + std::ssize(daub.BingoInfos) < kJackpotBingos) return;
  // The numbers were taken from this card's own cells, so each lookup finds a node.
  if (!std::ranges::all_of(jackpot.numbers, [&card](int number) { return card.NumberToNode(number)->IsSelect(); }))
    return;
  jackpot.isWon = true;
  card.Engine().AddNRR(ItemType::Diamond, jackpot.prize);
}

}  // namespace

// Returns a copy, so a caller may keep the list without touching the card's state.
std::vector<int> JackpotNumbersOf(const BingoPanel& card) { return card.GetA<Jackpot>().numbers; }

bool HasWonJackpot(const BingoPanel& card) { return card.GetA<Jackpot>().isWon; }

std::int64_t JackpotPool(int level) {
  return PDM::GetLevelData(*LoadLevelRecords<std::int64_t>(SampleDataKey::jackpotRewards), level, kStartingPool);
}

// Reads the current pool and saves it with one card's bet added. On a level with nothing saved, a
// bet of 25 leaves 10,025.
void GrowJackpotPool() {
  const int level = ClassicBingoEngine::LevelConfig().Level;
  PDM::SetLevelData<std::int64_t>(SampleDataKey::jackpotRewards, level,
                                  Reachable::Added(Reachable::kAmount, JackpotPool(level), BingoEngine::PerCardBet()));
}

RoomHooks JackpotBingo() {
  return {.hasBingo = JackpotBingo_HasBingo,
          .noBingo = JackpotBingo_NoBingo,
          .initFinish = JackpotBingo_InitFinish,
          .checkBingo = JackpotBingo_CheckBingo};
}

}  // namespace rooms
