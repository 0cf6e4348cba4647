/*
 * Picks how many cells are to be called, marks random extra places to reach that count, then gives
 * each blank cell a number from its column's called or uncalled pool. The marks from seeding must
 * be in place first, since they decide which pool a cell prefers. The numbers go back to the
 * caller as a list; on the card itself only IsMaybeCallNode changes.
 */
#include "round_engine/cards/panel_number_creator.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cmath>
#include <ranges>
#include <stdexcept>

#include "core/helpers/collections_helper.h"
#include "core/helpers/random_helper.h"
#include "round_engine/cards/bingo_numbers.h"

namespace {

// The share of a card's cells that get called.
constexpr float kLeastCalledShare = 0.4f;
constexpr float kMostCalledShare = 0.7f;

/// The numbers that one column can still be given.
struct ColumnPools {
  std::vector<int> called;
  std::vector<int> uncalled;
};

bool IsNumbered(const BingoNode& node) { return node.Number != BingoNode::kNoNumber; }

bool MayBeCalled(const BingoShapeNode& place) { return !place.IsAvoidCallNode && !place.IsClassKeyNode; }

/// From the first value up to, but not including, the second.
std::pair<int, int> GetWillCallCountRange(const BingoPanel& panel, int callCount) {
  const auto cellsFor = [&](float share) {
    // In single precision 25 x 0.7 is exactly 17.5 and rounds to 18; in double precision it would round to 17.
    const float cells = static_cast<float>(panel.AllNodes().size()) * share;
    // No more cells can be called than the list has numbers. On 25 cells the shares give 10 and
    // 18, so the count aimed at is 10 to 17.
    return std::min(static_cast<int>(std::nearbyint(cells)), callCount);
  };
  return {cellsFor(kLeastCalledShare), cellsFor(kMostCalledShare)};
}

void MarkMaybeCallNodes(BingoShape& grid, int count) {
  // Nothing is added when the must-call and numbered cells fill the count already; take also needs
  // a count that is not negative.
  if (count <= 0) return;
  ShapeNodes places = grid.AllNodes();
  std::erase_if(places, [](const BingoShapeNode* place) { return place->IsMustCallNode || !MayBeCalled(*place); });
  RandomHelper::Confuse(places);
  for (BingoShapeNode* place : places | std::views::take(count)) place->IsMaybeCallNode = true;
}

std::array<ColumnPools, kBallColumns> ShuffledPools(const std::vector<int>& willCallNumbers,
                                                    const std::vector<CellNumber>& taken) {
  std::bitset<kLastBall + 1> willBeCalled;
  for (const int number : willCallNumbers) willBeCalled.set(number);

  std::array<ColumnPools, kBallColumns> pools;
  for (int number = kFirstBall; number <= kLastBall; ++number) {
    // A number already on the card enters neither pool, so it cannot be handed out again.
    if (std::ranges::find(taken, number, &CellNumber::number) != taken.end()) continue;
    ColumnPools& column = pools[ColumnOfBall(number)];
    (willBeCalled[number] ? column.called : column.uncalled).push_back(number);
  }
  for (ColumnPools& column : pools) {
    RandomHelper::Confuse(column.called);
    RandomHelper::Confuse(column.uncalled);
  }
  return pools;
}

}  // namespace

std::vector<CellNumber> PanelNumberCreater::CreatePanelNumbers(BingoPanel& panel,
                                                               const std::vector<int>& willCallNumbers,
                                                               bool isOnlySpecil) const {
  if (panel.HoriCount() > kBallColumns || panel.VertCount() > kBallsPerColumn) {
    throw std::invalid_argument("The card is too large for 75 balls");
  }
  const int mustCount = static_cast<int>(std::ranges::count_if(
      panel.AllNodes(), [](const BingoNode* node) { return node->ToShapeNode().IsMustCallNode || IsNumbered(*node); }));
  const auto [least, most] = GetWillCallCountRange(panel, static_cast<int>(willCallNumbers.size()));
  const int willCallCount = isOnlySpecil ? mustCount : RandomHelper::Random(least, most);
  MarkMaybeCallNodes(panel.ShapeManager(), willCallCount - mustCount);

  std::vector<CellNumber> numbers;
  BingoNodes blankNodes;
  for (BingoNode* node : panel.AllNodes()) {
    if (IsNumbered(*node)) {
      numbers.push_back({node->HoriIndex(), node->VertIndex(), node->Number});
    } else {
      blankNodes.push_back(node);
    }
  }
  // Random order keeps the first cells of the grid from using up the calls and the called numbers.
  RandomHelper::Confuse(blankNodes);
  auto pools = ShuffledPools(willCallNumbers, numbers);

  // Cells that had a number count as calls already made: 14 wanted with 2 numbered leaves 12.
  int callsLeft = willCallCount - static_cast<int>(numbers.size());
  for (const BingoNode* node : blankNodes) {
    const BingoShapeNode& place = node->ToShapeNode();
    ColumnPools& column = pools[place.Hori];
    // A must-call place ignores callsLeft, which may therefore drop below zero; maybe-call places
    // stop at zero.
    const bool wantsCall = place.IsMustCallNode || (callsLeft > 0 && place.IsMaybeCallNode && MayBeCalled(place));
    // Each cell needs a number, so an empty pool overrides the wish: a must-call place gets an
    // uncalled number when its column has no called ones left, and any place gets a called one
    // when the uncalled run out.
    const bool isCalled = wantsCall ? !column.called.empty() : column.uncalled.empty();
    if (isCalled) --callsLeft;
    numbers.push_back({place.Hori, place.Vert, CollectionsHelper::PopTail(isCalled ? column.called : column.uncalled)});
  }
  return numbers;
}
