/*
 * Lays out a card's places, the winning patterns over them and the key cells that block those
 * patterns. Patterns, key cells and allNodes_ only point into storage_, so they all see the same
 * IsSelect flags, and whether a pattern is finished is counted from them on each query. The map
 * from places to patterns points into shapes_ and has to be rebuilt whenever that list grows.
 */
#include "round_engine/cards/bingo_shape.h"

#include <algorithm>
#include <numeric>

#include <fmt/format.h>

#include "core/helpers/random_helper.h"
#include "framework/config/logger.h"

namespace {

/// Any line that holds two corners then holds a key cell.
constexpr int kKeyCorners = 3;

std::vector<int> ShuffledIndices(int first, int count) {
  std::vector<int> indices(std::max(count, 0));
  std::iota(indices.begin(), indices.end(), first);
  RandomHelper::Confuse(indices);
  return indices;
}

}  // namespace

int BingoShapeItem::UnselectedCount() const {
  return static_cast<int>(std::ranges::count(Nodes, false, &BingoShapeNode::IsSelect));
}

BingoShape::BingoShape(int hori, int vert) : BingoShape(hori, vert, GridOnly{}) {
  CreateClassicShapes();
  CreateNodeToShapeItemMap();
  CreateClassKeyAndNoKeyNumber();
}

BingoShape::BingoShape(int hori, int vert, GridOnly) : hori_(hori), vert_(vert), nodeToShapeItems_(hori * vert) {
  // allNodes_ takes each place's address as it is added, so storage_ must not reallocate while it
  // fills.
  storage_.reserve(hori * vert);
  allNodes_.reserve(hori * vert);
  for (int row = 0; row < vert; ++row) {
    for (int column = 0; column < hori; ++column) {
      storage_.push_back({.Hori = column, .Vert = row});
      allNodes_.push_back(&storage_.back());
    }
  }
}

BingoShapeNode* BingoShape::At(int column, int row) const {
  const bool isInside = column >= 0 && column < hori_ && row >= 0 && row < vert_;
  return isInside ? allNodes_[column + hori_ * row] : nullptr;
}

ShapeNodes BingoShape::GetCorners() const {
  return {At(0, 0), At(0, vert_ - 1), At(hori_ - 1, 0), At(hori_ - 1, vert_ - 1)};
}

void BingoShape::SetShapeState(int column, int row, bool isSelect) {
  if (BingoShapeNode* node = At(column, row)) node->IsSelect = isSelect;
}

void BingoShape::ClearnState(bool isSelect) {
  for (BingoShapeNode& node : storage_) node.IsSelect = isSelect;
}

ShapeNodes BingoShape::Line(int column, int row, int columnStep, int rowStep) const {
  ShapeNodes line;
  line.reserve(std::max(hori_, vert_));
  // The null that At gives outside the grid ends the walk, so one of the steps must not be zero.
  // On 5 x 5, Line(0, 4, 1, -1) runs from (0, 4) through (2, 2) to (4, 0).
  for (; At(column, row); column += columnStep, row += rowStep) line.push_back(At(column, row));
  return line;
}

void BingoShape::CreateClassicShapes() {
  const auto add = [this](ShapeNodes nodes) {
    // The id is the pattern's position in the list: on 5 x 5, 0 is the corners, 1 and 2 the
    // diagonals, 3 to 7 the rows and 8 to 12 the columns.
    shapes_.push_back({static_cast<int>(shapes_.size()), std::move(nodes)});
  };
  add(GetCorners());
  if (hori_ == vert_ && hori_ % 2 == 1) {
    add(Line(0, 0, 1, 1));
    add(Line(0, vert_ - 1, 1, -1));
  }
  for (int row = 0; row < vert_; ++row) add(Line(0, row, 1, 0));
  for (int column = 0; column < hori_; ++column) add(Line(column, 0, 0, 1));
}

void BingoShape::AddShape(int id, ShapeNodes nodes) {
  shapes_.push_back({id, std::move(nodes)});
  CreateNodeToShapeItemMap();
}

void BingoShape::CreateNodeToShapeItemMap() {
  // Drops the old pointers, which AddShape may have left dangling, and keeps patterns from being
  // listed twice.
  for (ShapeItems& items : nodeToShapeItems_) items.clear();
  for (const BingoShapeItem& shape : shapes_) {
    for (const BingoShapeNode* node : shape.Nodes) nodeToShapeItems_[IndexOf(*node)].push_back(&shape);
  }
}

ShapeItems BingoShape::GetShapeItems(bool finish) const {
  ShapeItems items;
  for (const BingoShapeItem& shape : shapes_) items.push_back(&shape);
  return GetShapeItems(std::move(items), finish);
}

ShapeItems BingoShape::GetShapeItems(const BingoShapeNode& node, bool finish) const {
  return GetShapeItems(NodeToShapeItems(node), finish);
}

ShapeItems BingoShape::GetShapeItems(ShapeItems items, bool finish) {
  std::erase_if(items, [finish](const BingoShapeItem* item) { return item->IsFinish() != finish; });
  return items;
}

ShapeNodes BingoShape::DontkeyNodes() const {
  ShapeNodes nodes = allNodes_;
  std::erase_if(nodes, [](const BingoShapeNode* node) { return node->IsClassKeyNode; });
  return nodes;
}

BingoShape::KeyLines BingoShape::KeyToDontKeyMap(const BingoShapeNode& key) const {
  KeyLines lines{Line(0, key.Vert, 1, 0), Line(key.Hori, 0, 0, 1)};
  // Matches by address, so `key` has to be the grid's own place; a copy would leave the key cell
  // in its lines.
  std::erase(lines.row, &key);
  std::erase(lines.column, &key);
  return lines;
}

void BingoShape::CreateClassKeyAndNoKeyNumber() {
  for (BingoShapeNode* node : keyNodes_) node->IsClassKeyNode = false;
  keyNodes_ = hori_ == vert_ ? PickSquareKeyNodes() : PickOblongKeyNodes();
  for (BingoShapeNode* node : keyNodes_) node->IsClassKeyNode = true;
}

// Three corners reach both outer rows, both outer columns and each diagonal, and the inner keys,
// one to each inner row and column, block the rest. A 5 x 5 grid gets 3 + 3 = 6.
ShapeNodes BingoShape::PickSquareKeyNodes() const {
  ShapeNodes keys = GetCorners();
  RandomHelper::Confuse(keys);
  keys.resize(kKeyCorners);

  const int inner = hori_ - 2;
  std::vector<int> columns = ShuffledIndices(1, inner);
  std::vector<int> rows = ShuffledIndices(1, inner);
  // The centre is daubed for free, so it would block nothing. A 3 x 3 grid has no other inner place to offer.
  const int centre = hori_ / 2;
  // columns[i] is paired with rows[i]: on 5 x 5, columns 3, 2, 1 with rows 1, 2, 3 would put a key
  // on the centre (2, 2).
  const auto pairsUpCentre = [&] { return rows[std::ranges::find(columns, centre) - columns.begin()] == centre; };
  while (hori_ % 2 == 1 && inner > 1 && pairsUpCentre()) {
    RandomHelper::Confuse(columns);
    RandomHelper::Confuse(rows);
  }
  for (int i = 0; i < inner; ++i) keys.push_back(At(columns[i], rows[i]));
  return keys;
}

// Only the shorter side is covered in full: 5 columns by 3 rows get 3 keys, one in each row, and
// two columns hold none.
ShapeNodes BingoShape::PickOblongKeyNodes() const {
  const std::vector<int> columns = ShuffledIndices(0, hori_);
  const std::vector<int> rows = ShuffledIndices(0, vert_);
  ShapeNodes keys;
  for (int i = 0; i < std::min(hori_, vert_); ++i) keys.push_back(At(columns[i], rows[i]));
  return keys;
}

std::string BingoShape::PrintShape(const NumberAt& numberAt) const {
  std::string text;
  for (int row = vert_ - 1; row >= 0; --row) {
    text += fmt::format("line:{} [ ", row);
    for (int column = 0; column < hori_; ++column) text += fmt::format("{}, ", numberAt(column, row));
    text += "]\n";
  }
  return text;
}

void BingoShape::PrintKeyNumber(const NumberAt& numberAt) const {
  std::string numbers;
  for (const BingoShapeNode* key : keyNodes_) numbers += fmt::format("{},", numberAt(key->Hori, key->Vert));
  CLoger::Log("keyNumber:[" + numbers + "]");
}
