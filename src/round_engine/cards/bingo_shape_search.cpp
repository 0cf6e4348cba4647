// The pattern grid's neighbourhoods, paths and connected areas.
#include <algorithm>
#include <cstdlib>
#include <limits>

#include "core/helpers/random_helper.h"
#include "round_engine/cards/bingo_shape.h"

namespace {

/// The places that a path search may still step from. A newcomer takes the slot that was freed last, and the earlier
/// slot wins a tie, which decides the way that figures walk where several are equally good.
class OpenSet {
 public:
  void Add(const BingoShapeNode* node) {
    if (freeSlots_.empty()) {
      slots_.push_back(node);
      return;
    }
    slots_[freeSlots_.back()] = node;
    freeSlots_.pop_back();
  }

  void Remove(const BingoShapeNode* node) {
    // The node must be in the set: find would otherwise give the end, which has no slot to clear.
    const auto slot = std::ranges::find(slots_, node);
    *slot = nullptr;
    freeSlots_.push_back(slot - slots_.begin());
  }

  /// Null when the set is empty.
  const BingoShapeNode* NearestTo(const BingoShapeNode& end) const {
    // An empty slot counts as farthest, so null wins only when every slot is empty. The vector
    // itself must hold a slot, which GetPath ensures by adding `start` before it asks. Distances
    // are squared: from (1, 1) to (4, 3) is 9 + 4 = 13.
    return std::ranges::min(slots_, {}, [&end](const BingoShapeNode* node) {
      if (!node) return std::numeric_limits<int>::max();
      const int columns = end.Hori - node->Hori;
      const int rows = end.Vert - node->Vert;
      return columns * columns + rows * rows;
    });
  }

 private:
  std::vector<const BingoShapeNode*> slots_;
  std::vector<std::size_t> freeSlots_;
};

}  // namespace

// Scans the whole grid so that the result comes row by row. From the centre of a 5 x 5 grid with
// radius 2, GetCircleNodes gets 16 places, Get8DirectionNodes 24 and Get4DirectionNodes 8; radius
// 0 gives none, as the node itself is skipped.
ShapeNodes BingoShape::NodesWithin(const BingoShapeNode& node, int radius, const ShapeCondition& condition,
                                   const std::function<bool(int, int)>& isInReach) const {
  ShapeNodes nodes;
  for (BingoShapeNode* other : allNodes_) {
    const int columnsAway = std::abs(other->Hori - node.Hori);
    const int rowsAway = std::abs(other->Vert - node.Vert);
    if (other->PosEqual(node) || std::max(columnsAway, rowsAway) > radius) continue;
    if (isInReach(columnsAway, rowsAway) && (!condition || condition(*other))) nodes.push_back(other);
  }
  return nodes;
}

ShapeNodes BingoShape::GetCircleNodes(const BingoShapeNode& node, int radius, const ShapeCondition& condition) const {
  return NodesWithin(node, radius, condition, [=](int columns, int rows) { return std::max(columns, rows) == radius; });
}

ShapeNodes BingoShape::Get8DirectionNodes(const BingoShapeNode& node, int radius,
                                          const ShapeCondition& condition) const {
  return NodesWithin(node, radius, condition, [](int, int) { return true; });
}

ShapeNodes BingoShape::Get4DirectionNodes(const BingoShapeNode& node, int radius,
                                          const ShapeCondition& condition) const {
  return NodesWithin(node, radius, condition, [](int columns, int rows) { return columns == 0 || rows == 0; });
}

std::array<BingoShapeNode*, 4> BingoShape::SidesOf(const BingoShapeNode& node) const {
  const int column = node.Hori;
  const int row = node.Vert;
  return {At(column, row + 1), At(column, row - 1), At(column - 1, row), At(column + 1, row)};
}

// The given places are not left out: when two of them touch, each is a side of the other and is
// returned too.
ShapeNodes BingoShape::GetAroundBlock(const ShapeNodes& nodes) const {
  ShapeNodes around;
  for (const BingoShapeNode* node : nodes) {
    for (BingoShapeNode* side : SidesOf(*node)) {
      if (side && std::ranges::find(around, side) == around.end()) around.push_back(side);
    }
  }
  return around;
}

ShapeNodes BingoShape::GetPath(const BingoShapeNode& start, const BingoShapeNode& end,
                               const ShapeCondition& condition) const {
  const auto isWalkable = [&](const BingoShapeNode& node) { return condition ? condition(node) : node.IsSelect; };
  // Tested even when the two places are one, so an end that fails gives an empty way.
  if (!isWalkable(end)) return {};
  if (end.PosEqual(start)) return {allNodes_[IndexOf(end)]};

  // For each place reached so far, the place that it was reached from.
  std::vector<const BingoShapeNode*> lastStep(allNodes_.size());
  // Any entry that is not null means reached, so the start points to itself to keep the search
  // from stepping back onto it.
  lastStep[IndexOf(start)] = &start;
  OpenSet open;
  open.Add(&start);
  while (!lastStep[IndexOf(end)]) {
    const BingoShapeNode* current = open.NearestTo(end);
    if (!current) return {};
    bool isDeadEnd = true;
    for (const BingoShapeNode* side : SidesOf(*current)) {
      if (!side || lastStep[IndexOf(*side)] || !isWalkable(*side)) continue;
      lastStep[IndexOf(*side)] = current;
      open.Add(side);
      isDeadEnd = false;
    }
    // A place stays open after its first visit and is dropped when picked again with nothing new
    // around it. Each round thus reaches a new place or removes one, so the loop must end.
    if (isDeadEnd) open.Remove(current);
  }

  ShapeNodes path;
  // The places next to the start were recorded with the address of `start`, so the walk back ends
  // there even when the caller passed a copy.
  for (const BingoShapeNode* step = &end; step != &start; step = lastStep[IndexOf(*step)]) {
    path.push_back(allNodes_[IndexOf(*step)]);
  }
  std::ranges::reverse(path);
  return path;
}

ShapeNodes BingoShape::GetAdjoinNodes(const BingoShapeNode& start, const ShapeCondition& condition) const {
  return GrowArea(start, hori_ * vert_, condition, /*atRandom=*/false);
}

ShapeNodes BingoShape::GetAdjoinNodes(const BingoShapeNode& start, int count, const ShapeCondition& condition) const {
  return GrowArea(start, count, condition, /*atRandom=*/true);
}

ShapeNodes BingoShape::GrowArea(const BingoShapeNode& start, int count, const ShapeCondition& condition,
                                bool atRandom) const {
  // No condition gives no area, unlike GetPath, which then falls back on IsSelect.
  if (!condition) return {};
  std::vector<bool> isReached(allNodes_.size());
  isReached[IndexOf(start)] = true;
  ShapeNodes frontier{allNodes_[IndexOf(start)]};
  ShapeNodes area;
  while (!frontier.empty() && std::ssize(area) < count) {
    const int waiting = static_cast<int>(frontier.size());
    // Taking the last waiting place makes the walk depth first: SidesOf lists the right side last,
    // so that is followed first. At random, any waiting place may be next, and the area still
    // stays in one piece.
    const auto next = frontier.begin() + (atRandom ? RandomHelper::Random(0, waiting) : waiting - 1);
    area.push_back(*next);
    frontier.erase(next);
    for (BingoShapeNode* side : SidesOf(*area.back())) {
      if (!side || isReached[IndexOf(*side)] || !condition(*side)) continue;
      // Marked on joining the frontier rather than the area, or a place with two reached
      // neighbours could wait twice.
      isReached[IndexOf(*side)] = true;
      frontier.push_back(side);
    }
  }
  return area;
}
