/*
 * Gives each number that the round will call a random colour, lays out cards on which those
 * colours can or cannot win, and recolours columns as cells are daubed. The ball colours are
 * stored on the engine and shared by its cards, while each card stores the present colour of its
 * own columns. Init must have run before a card is laid out, because both layouts look colours up
 * through BallColour.
 */
#include "rooms/column/holy_wood.h"

#include <algorithm>
#include <array>
#include <ranges>

#include "core/helpers/collections_helper.h"
#include "core/helpers/random_helper.h"
#include "rooms/rules/collect_rule.h"
#include "rooms/rules/seeding.h"
#include "round_engine/cards/bingo_numbers.h"
#include "round_engine/round/classic_bingo_engine.h"

namespace rooms {
namespace {

constexpr Between kCalledCells{8, 16};
/// The calls at the end of a round that a winning card does without.
constexpr Between kSpareCalls{0, 4};
// An index into the calls, so a losing card's first number is one of the first three called.
constexpr Between kLosersFirstTurn{0, 2};

// 0 stands for no colour.
using BallColours = std::array<int, kLastBall + 1>;
using ColumnColours = std::array<int, kBallColumns>;

// A column without a colour holds 0 and so counts against the win, as does 3, 3, 3, 3, 2.
bool IsWinning(const ColumnColours& colours) { return std::ranges::count(colours, kWoodWinningColour) == kBallColumns; }

// The parts add up to `sum` and come in random order. A winning card uses them as shares of its
// columns, a losing card as steps through the calls.
std::vector<int> RandomParts(int sum, int count) {
  return RandomHelper::Confuse(RandomHelper::Alloc(sum, count).value());
}

void HolyWood_Init(ClassicBingoEngine& engine, int /*panelCount*/) {
  auto& colours = engine.EditA<BallColours>();
  for (const int number : engine.GetWillCallNumbers()) colours[number] = Between{1, kWoodColours}.Draw();
}

/// Puts up to `share` of the column's balls on the card. The last to be called has the winning colour.
void SeedWinningColumn(const BingoPanel& card, std::vector<int> balls, int share) {
  while (!balls.empty() && BallColour(card.Engine(), balls.back()) != kWoodWinningColour) balls.pop_back();
  // Balls called after the last winning one are gone by now, since they would recolour the column:
  // colours 1, 3, 2 leave 1, 3. Nothing is left if no ball had the winning colour.
  if (balls.empty()) return;
  const auto place = [&card](int number) { PlaceNumber(number, OffCentre(BlankCellsFor(card, number))); };
  place(CollectionsHelper::PopTail(balls));  // First, because the column can run out of cells.
  // One of the share is already on the card, hence the minus one.
  std::ranges::for_each(RandomHelper::Confuse(RandomHelper::RandomGet(balls, share - 1)), place);
}

void HolyWood_HasBingo(ClassicBingoPanel& card) {
  const std::vector<int> shares = RandomParts(kCalledCells.Draw(), kBallColumns);
  const std::vector<int> calls = card.Engine().GetWillCallNumbers();
  std::array<std::vector<int>, kBallColumns> balls;
  // Leaves out up to four calls at the end. The rest stay in call order within each column, which
  // SeedWinningColumn relies on to find the last one.
  for (const int number : calls | std::views::take(std::ssize(calls) - kSpareCalls.Draw())) {
    balls[ColumnOfBall(number)].push_back(number);
  }
  for (int column = 0; column < kBallColumns; ++column) SeedWinningColumn(card, balls[column], shares[column]);
  // Comes last, when the cells still blank are those that got no number. If they were called, they
  // could recolour a finished column.
  NeverCallBlankCells(card);
}

/// Spreads numbers over the whole round, but leaves out any that would win.
void HolyWood_NoBingo(ClassicBingoPanel& card) {
  const std::vector<int> calls = card.Engine().GetWillCallNumbers();
  ColumnColours colours{};
  const auto placeUnlessWinning = [&](int number) {
    ColumnColours after = colours;
    after[ColumnOfBall(number)] = BallColour(card.Engine(), number).value();
    // The colour is tried on a copy and kept only if the number found a cell, so `colours` follows
    // what the card will really show.
    if (!IsWinning(after) && PlaceNumber(number, OffCentre(BlankCellsFor(card, number)))) colours = after;
  };

  int turn = kLosersFirstTurn.Draw();
  placeUnlessWinning(calls[turn]);
  // The steps add up to what is left after the first turn, so the last one ends on the final call.
  // With 30 calls and a start at 2, they sum to 27 and end at 29.
  for (const int step : RandomParts(static_cast<int>(calls.size()) - 1 - turn, kCalledCells.Draw())) {
    turn += step;
    placeUnlessWinning(calls[turn]);
  }
  NeverCallBlankCells(card);
}

void HolyWood_CheckBingo(NodeSelectResult& daub) {
  auto& colours = daub.Panel->EditA<ColumnColours>();
  // Each new colour replaces the column's old one, so a column can also lose the winning colour
  // again.
  if (const std::optional<int> colour = ColourGivenBy(daub)) colours[daub.Node->HoriIndex()] = *colour;
  if (IsWinning(colours)) Win(daub);
}

}  // namespace

std::optional<int> BallColour(const BingoEngine& engine, int number) {
  const int colour = engine.GetA<BallColours>().at(number);
  return colour != 0 ? std::optional(colour) : std::nullopt;
}

std::optional<int> ColourGivenBy(const NodeSelectResult& daub) {
  if (daub.SelectType == DaubKind::Nst_StartFree) return kWoodFreeColour;
  if (daub.SelectType == DaubKind::Nst_Auto) return BallColour(daub.Panel->Engine(), daub.Node->Number);
  return std::nullopt;
}

RoomHooks HolyWood() {
  return {.init = HolyWood_Init,
          .hasBingo = HolyWood_HasBingo,
          .noBingo = HolyWood_NoBingo,
          .checkBingo = HolyWood_CheckBingo};
}

}  // namespace rooms
