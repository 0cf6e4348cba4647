/*
 * Builds a card and answers searches over its cells, patterns and bingos. InitPanel makes the
 * cells from the pattern grid, then numbers them, with hooks for subclasses in between. Cells live
 * in one container and are listed by position in another, so a swap changes the list and the
 * coordinates but not the addresses. Searches filter that list through conditions, and the pattern
 * methods read the daub marks kept in the grid.
 */
#include "round_engine/cards/bingo_panel.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/helpers/collections_helper.h"
#include "core/helpers/random_helper.h"

namespace {

bool Passes(const BingoNode& node, const NodeConditions& conditions) {
  // An empty function counts as passed, since calling it would throw. With no conditions at all
  // every cell passes, which is why the searches test for that themselves.
  return std::ranges::all_of(conditions, [&node](const auto& condition) { return !condition || condition(node); });
}

// Takes the conditions by value, so the caller's list is not extended.
NodeConditions AndCanTakeItem(NodeConditions conditions) {
  conditions.insert(conditions.end(), {BingoNode::NoSelectAndUse, BingoNode::NoCenter});
  return conditions;
}

}  // namespace

BingoPanel::BingoPanel(BingoEngine& engine, BingoShape shape, int id)
    : PanelId(id), engine_(engine), shapeManager_(std::move(shape)) {}

// Kept apart from the constructor because a virtual call made there would not reach a subclass's
// hooks. The order matters: cells must exist before they are marked, and marks must be set before
// numbers are dealt.
void BingoPanel::InitPanel() {
  InitStart();
  CreateNodes();
  CreateNumber();
  InitFinish();
}

void BingoPanel::CreateNodes() {
  allNodes_.reserve(shapeManager_.AllNodes().size());
  for (const BingoShapeNode* place : shapeManager_.AllNodes()) {
    // A deque does not move its elements when it grows at the end, so the pointers taken here stay
    // valid. The grid must list its places row by row, because GetNode computes an index from that
    // order.
    allNodes_.push_back(&storage_.emplace_back(*this, place->Hori, place->Vert));
  }
}

void BingoPanel::CreateNumber() {
  CreateNumberPre();
  if (NumberCreater) {
    // Runs after CreateNumberPre, so a number given here replaces one fixed there for the same
    // cell. Every entry must name a cell on the card, since the look-up is not tested for null.
    for (const auto& [column, row, number] : NumberCreater(*this)) GetNode(column, row)->Number = number;
  }
  for (BingoNode* node : allNodes_) {
    // Cells without a positive number stay out of the map, so several may be unnumbered. A
    // repeated positive number makes emplace fail and stops the set-up.
    if (node->Number > 0 && !numberToNodeMap_.emplace(node->Number, node).second) {
      throw std::logic_error("Number " + std::to_string(node->Number) + " is on two cells of one card");
    }
  }
}

bool BingoPanel::IsActive() const {
  return panelSate_ != ::PanelSate::BingoRight && panelSate_ != ::PanelSate::BingoError;
}

BingoNode* BingoPanel::GetNode(int column, int row) const {
  // The grid is asked first, so a place outside it never becomes an index. On a card five wide,
  // column 2 of row 3 is index 2 + 5 * 3 = 17. Before the cells are made the answer is null.
  return shapeManager_.At(column, row) && !allNodes_.empty() ? allNodes_[column + HoriCount() * row] : nullptr;
}

BingoNode* BingoPanel::NumberToNode(int number) const {
  const auto entry = numberToNodeMap_.find(number);
  return entry != numberToNodeMap_.end() ? entry->second : nullptr;
}

BingoNodes BingoPanel::GetHoriNodes(int row) const {
  return FindAllNodes({[row](const BingoNode& node) { return node.VertIndex() == row; }});
}

BingoNodes BingoPanel::GetVertNodes(int column) const {
  return FindAllNodes({[column](const BingoNode& node) { return node.HoriIndex() == column; }});
}

BingoNode* BingoPanel::CenterNode() const {
  // With five columns and five rows the centre is (2, 2); an even side has no middle cell.
  const bool hasCentre = HoriCount() % 2 == 1 && VertCount() % 2 == 1;
  return hasCentre ? GetNode(HoriCount() / 2, VertCount() / 2) : nullptr;
}

BingoNodes BingoPanel::ShapeNodesToBingoNodes(const ShapeNodes& places) const {
  BingoNodes nodes;
  nodes.reserve(places.size());
  for (const BingoShapeNode* place : places) nodes.push_back(&ShapeNodeToBingoNode(*place));
  return nodes;
}

void BingoPanel::OprationNodes(const std::function<bool(BingoNode&)>& action) const {
  for (BingoNode* node : allNodes_) {
    if (!action(*node)) return;
  }
}

void BingoPanel::SwapNodePos(BingoNode& a, BingoNode& b) {
  // The slots and the pattern places are both found through the cells' coordinates, so these two
  // swaps must come before ChangePos. The daub mark belongs to the place in the grid, so it is
  // exchanged to follow the cell that moves. The number map needs no change, as it points to the
  // cells themselves.
  std::swap(Slot(a), Slot(b));
  std::swap(a.ToShapeNode().IsSelect, b.ToShapeNode().IsSelect);
  const int column = a.HoriIndex();
  const int row = a.VertIndex();
  a.ChangePos(b.HoriIndex(), b.VertIndex());
  b.ChangePos(column, row);
}

BingoNodes BingoPanel::FindAllNodes(const NodeConditions& conditions) const {
  // Without this test an empty list would let every cell through.
  if (conditions.empty()) return {};
  BingoNodes nodes = allNodes_;
  std::erase_if(nodes, [&conditions](const BingoNode* node) { return !Passes(*node, conditions); });
  return nodes;
}

BingoNode* BingoPanel::RandomFindNode(const NodeConditions& conditions) const {
  if (conditions.empty() || allNodes_.empty()) return nullptr;
  const int count = static_cast<int>(allNodes_.size());
  const int start = RandomHelper::Random(0, count);
  for (int i = 0; i < count; ++i) {
    // The index wraps round, so each cell is tried once. If only cells 1 and 2 of four pass,
    // starts 0, 1 and 3 all lead to cell 1, and only start 2 leads to cell 2.
    BingoNode* node = allNodes_[(start + i) % count];
    if (Passes(*node, conditions)) return node;
  }
  return nullptr;
}

BingoNode* BingoPanel::FindCanUseNoCenterNode(const NodeConditions& conditions) const {
  // The two added conditions mean the list is never empty, so a call without conditions does
  // search the card.
  return RandomFindNode(AndCanTakeItem(conditions));
}

BingoNodes BingoPanel::FindCanUseNoCenterNodes(const NodeConditions& conditions) const {
  return FindAllNodes(AndCanTakeItem(conditions));
}

BingoNodes BingoPanel::RandomCreateToolItem(const std::vector<ToolsItem>& items, const NodeConditions& conditions) {
  // The free cells are gathered once and shuffled, and each is removed as it is used, so no cell
  // gets two items.
  BingoNodes freeNodes = FindCanUseNoCenterNodes(conditions);
  RandomHelper::Confuse(freeNodes);
  BingoNodes dealt;
  for (const ToolsItem& item : items) {
    // Items are served in list order. Counts of 2 and 3 with four free cells give two of the first
    // and two of the second, and the rest are dropped without an error.
    for (int i = 0; i < item.Count && !freeNodes.empty(); ++i) {
      dealt.push_back(CollectionsHelper::PopTail(freeNodes));
      dealt.back()->ChangeItemType(item.Type);
    }
  }
  return dealt;
}

ShapeItems BingoPanel::GetNewShapeNodes(const BingoNode& node) const {
  ShapeItems shapes = shapeManager_.GetShapeItems(node.ToShapeNode(), /*finish=*/true);
  // Only shape bingos are compared by id; bingos of other types do not mark a pattern as scored.
  std::erase_if(shapes, [this](const BingoShapeItem* shape) {
    return std::ranges::any_of(BingoInfos, [shape](const PanelBingoInfo& bingo) {
      return bingo.BingoType == BingoType::ShapeBingo && bingo.ShapeId == shape->Id;
    });
  });
  return shapes;
}

ShapeItems BingoPanel::GetUseRoketSelectShape(int count) const {
  ShapeItems shapes = shapeManager_.GetShapeItems(/*finish=*/false);
  // Sorts by a cost summed over open cells. A pattern with two open cells lying on 2 and 3
  // patterns costs 5, so one with a single open cell on 4 patterns goes ahead of it. Equal costs
  // keep the grid's order.
  std::ranges::stable_sort(shapes, {}, [this](const BingoShapeItem* shape) {
    // Every pattern through an undaubed cell is unfinished.
    std::size_t cost = 0;
    for (const BingoShapeNode* place : shape->Nodes) {
      if (!place->IsSelect) cost += shapeManager_.NodeToShapeItems(*place).size();
    }
    return cost;
  });
  // The clamp turns a negative count into no patterns, and stops a large one from padding the list
  // with null pointers.
  shapes.resize(std::clamp(count, 0, static_cast<int>(shapes.size())));
  return shapes;
}

int BingoPanel::GetBingoCount(BingoType type) const {
  return static_cast<int>(std::ranges::count(BingoInfos, type, &PanelBingoInfo::BingoType));
}

void BingoPanel::AddBingoInfo(BingoType type, BingoNodes nodes) { BingoInfos.push_back({type, std::move(nodes)}); }

// The id stored here is what GetNewShapeNodes looks for, so a pattern recorded this way is not
// offered again.
void BingoPanel::AddShapeBingoInfo(int shapeId, BingoNodes nodes) {
  BingoInfos.push_back({BingoType::ShapeBingo, std::move(nodes), shapeId});
}
