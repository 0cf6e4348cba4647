/*
 * Moves a figure over the card by searching for a route, keeping its cell on the card and the
 * steps taken on the daub. Play walks over daubed cells, while seeding uses the same search to
 * call a way through or cuts the card in two.
 */
#include "rooms/rules/path_rule.h"

#include <algorithm>
#include <utility>

#include "rooms/rules/seeding.h"

namespace rooms {
namespace {

/// Only so many of the card's foremost daubed cells are tried as the end of a walk.
constexpr std::size_t kTargetsTried = 5;

}  // namespace

BingoNodes WalkOf(const NodeSelectResult& daub) { return daub.GetA<BingoNodes>(); }

BingoNode* WalkerCell(const BingoPanel& card) { return card.GetA<BingoNode*>(); }

void PlaceWalker(BingoNode& cell) { cell.Panel().SetA(&cell); }

BingoNodes FindRoute(const BingoNode& from, const BingoNode& to, const Footing& footing) {
  const BingoPanel& card = from.Panel();
  const auto isWalkable = [&](const BingoShapeNode& place) { return footing(card.ShapeNodeToBingoNode(place)); };
  return card.ShapeNodesToBingoNodes(card.ShapeManager().GetPath(from.ToShapeNode(), to.ToShapeNode(), isWalkable));
}

// The figure must already be on the card, since its cell is dereferenced. The order of targets
// decides, not the length of the routes.
BingoNodes RouteToFirst(const BingoPanel& card, const BingoNodes& targets, const Footing& footing) {
  for (const BingoNode* target : targets) {
    if (BingoNodes route = FindRoute(*WalkerCell(card), *target, footing); !route.empty()) return route;
  }
  return {};
}

bool Walk(NodeSelectResult& daub, BingoNodes route) {
  if (route.empty()) return false;
  // Has to come before the route is moved into the daub, which may leave it empty.
  PlaceWalker(*route.back());
  daub.SetA(std::move(route));
  return true;
}

bool WalkAhead(NodeSelectResult& daub, Heading heading) {
  const BingoPanel& card = *daub.Panel;
  BingoNode* walker = WalkerCell(card);
  const auto rowsAhead = [&](const BingoNode* cell) {
    const int rowsBelow = cell->VertIndex() - walker->VertIndex();
    // Turns the row difference into steps forward: going up from row 4, a cell in row 1 is 3
    // ahead.
    return heading == Heading::Down ? rowsBelow : -rowsBelow;
  };

  BingoNodes targets = card.FindAllNodes({&BingoNode::IsSelect});
  std::erase_if(targets, [&](const BingoNode* cell) { return rowsAhead(cell) <= 0; });
  // Farthest row first, and within a row the higher column first. Sorting must precede the cut to
  // kTargetsTried, or the best targets could be lost.
  std::ranges::sort(targets, std::greater{},
                    [&](const BingoNode* cell) { return std::pair(rowsAhead(cell), cell->HoriIndex()); });
  targets.resize(std::min(targets.size(), kTargetsTried));
  return Walk(daub, RouteToFirst(card, targets, &BingoNode::IsSelect));
}

void CallRoute(BingoNode& from, const BingoNode& to, const Footing& footing) {
  // The route leaves out its starting cell, so that one is called separately.
  MustCall({&from});
  MustCall(FindRoute(from, to, footing));
}

// A step between the two rows needs both cells of one column, and each column lacks one. The row
// below upperRow must exist.
void BlockRows(const BingoPanel& card, int upperRow) {
  for (int column = 0; column < card.HoriCount(); ++column) {
    NeverCall({card.GetNode(column, Between{upperRow, upperRow + 1}.Draw())});
  }
}

}  // namespace rooms
