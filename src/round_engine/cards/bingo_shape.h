// A card's pattern grid. It mirrors the card place by place and holds what belongs to places rather than to cells: the
// winning patterns, the marks that steer number generation, and the searches that the themed rooms' rules use.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

/// One place of the grid. Column 0 is at the left and row 0 at the top.
struct BingoShapeNode {
  int Hori = 0;  ///< Column.
  int Vert = 0;  ///< Row.
  bool IsSelect = false;
  int Value = -1;  ///< Free for a room's own use.
  bool IsClassKeyNode = false;
  bool IsAvoidCallNode = false;  ///< Must get a number that is never called.
  bool IsMaybeCallNode = false;  ///< Picked by the number generator to make the card look busy.
  bool IsMustCallNode = false;   ///< Must get a number that will be called.

  bool PosEqual(const BingoShapeNode& other) const { return Hori == other.Hori && Vert == other.Vert; }
};

using ShapeNodes = std::vector<BingoShapeNode*>;
using ShapeCondition = std::function<bool(const BingoShapeNode&)>;

/// A winning pattern. A card scores each id once.
struct BingoShapeItem {
  int Id = 0;
  ShapeNodes Nodes;

  int UnselectedCount() const;
  bool IsFinish() const { return UnselectedCount() == 0; }
};

using ShapeItems = std::vector<const BingoShapeItem*>;

/// Places keep their addresses for as long as the grid lives, even when it is moved.
class BingoShape {
 public:
  static constexpr int kClassicSide = 5;
  struct GridOnly {};
  /// The other places of a key cell's row and column.
  struct KeyLines {
    ShapeNodes row;
    ShapeNodes column;
  };
  using NumberAt = std::function<int(int column, int row)>;

  /// A grid with the classic patterns (corners, diagonals on an odd square, rows, columns) and random key cells.
  explicit BingoShape(int hori = kClassicSide, int vert = kClassicSide);
  /// A grid with neither patterns nor key cells.
  BingoShape(int hori, int vert, GridOnly);
  BingoShape(BingoShape&&) = default;
  BingoShape& operator=(BingoShape&&) = default;

  int Hori() const { return hori_; }
  int Vert() const { return vert_; }
  /// Null outside the grid.
  BingoShapeNode* At(int column, int row) const;
  /// Row by row.
  const ShapeNodes& AllNodes() const { return allNodes_; }
  ShapeNodes GetCorners() const;
  void SetShapeState(int column, int row, bool isSelect);
  void ClearnState(bool isSelect);

  // Patterns.

  const std::vector<BingoShapeItem>& BingoShapes() const { return shapes_; }
  /// Appends a pattern. Pointers to the earlier ones are no longer valid.
  void AddShape(int id, ShapeNodes nodes);
  /// The patterns that pass through a place.
  const ShapeItems& NodeToShapeItems(const BingoShapeNode& node) const { return nodeToShapeItems_[IndexOf(node)]; }
  /// The finished, or the unfinished, patterns: of the whole grid, through one place, or among `items`.
  ShapeItems GetShapeItems(bool finish) const;
  ShapeItems GetShapeItems(const BingoShapeNode& node, bool finish) const;
  static ShapeItems GetShapeItems(ShapeItems items, bool finish);

  // Key cells. On a square grid every classic pattern holds one, so a card whose key cells are never called cannot win.

  const ShapeNodes& KeyNodes() const { return keyNodes_; }
  /// The places that are not key cells, row by row.
  ShapeNodes DontkeyNodes() const;
  KeyLines KeyToDontKeyMap(const BingoShapeNode& key) const;
  /// Chooses the key cells afresh.
  void CreateClassKeyAndNoKeyNumber();

  // Neighbourhoods: row by row, without `node` itself, and only places that pass `condition` when there is one.

  /// The border of the square that reaches `radius` places from `node`.
  ShapeNodes GetCircleNodes(const BingoShapeNode& node, int radius, const ShapeCondition& condition = {}) const;
  /// The whole of that square.
  ShapeNodes Get8DirectionNodes(const BingoShapeNode& node, int radius, const ShapeCondition& condition = {}) const;
  /// The part of that square in the node's own row and column.
  ShapeNodes Get4DirectionNodes(const BingoShapeNode& node, int radius, const ShapeCondition& condition = {}) const;
  /// Every place that shares a side with one of `nodes`, once each.
  ShapeNodes GetAroundBlock(const ShapeNodes& nodes) const;

  // Searches. They step up, down, left and right over places that pass `condition`; `start` itself is never tested.

  /// The steps after `start` up to and including `end`; just `end` when the two are one; empty when there is no way.
  /// The search is greedy, so the way need not be the shortest. Without a condition it walks over daubed places.
  ShapeNodes GetPath(const BingoShapeNode& start, const BingoShapeNode& end,
                     const ShapeCondition& condition = {}) const;
  /// `start` and everything connected to it, depth first.
  ShapeNodes GetAdjoinNodes(const BingoShapeNode& start, const ShapeCondition& condition) const;
  /// An area of at most `count` places, grown at random from `start`.
  ShapeNodes GetAdjoinNodes(const BingoShapeNode& start, int count, const ShapeCondition& condition) const;

  // For the log.

  std::string PrintShape(const NumberAt& numberAt) const;
  void PrintKeyNumber(const NumberAt& numberAt) const;

 private:
  std::size_t IndexOf(const BingoShapeNode& node) const { return node.Hori + hori_ * node.Vert; }
  ShapeNodes Line(int column, int row, int columnStep, int rowStep) const;
  void CreateClassicShapes();
  void CreateNodeToShapeItemMap();
  ShapeNodes PickSquareKeyNodes() const;
  ShapeNodes PickOblongKeyNodes() const;

  ShapeNodes NodesWithin(const BingoShapeNode& node, int radius, const ShapeCondition& condition,
                         const std::function<bool(int columnsAway, int rowsAway)>& isInReach) const;
  /// Below, above, left, right; null where the grid ends.
  std::array<BingoShapeNode*, 4> SidesOf(const BingoShapeNode& node) const;
  ShapeNodes GrowArea(const BingoShapeNode& start, int count, const ShapeCondition& condition, bool atRandom) const;

  int hori_;
  int vert_;
  std::vector<BingoShapeNode> storage_;
  ShapeNodes allNodes_;
  std::vector<BingoShapeItem> shapes_;
  std::vector<ShapeItems> nodeToShapeItems_;
  ShapeNodes keyNodes_;
};
