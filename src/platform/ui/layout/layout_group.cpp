/*
 * Places a node's children by rule, and skips the work while nothing has changed. Update compares
 * the ids and rectangles of the node and its children with those the last pass left; on a
 * difference it calls Arrange and measures again. Arrange works out the size of the whole block,
 * PlaceBlock fits the node and aligns the block in it, and PlaceChild puts each child into its
 * slot.
 */
#include "platform/ui/layout/layout_group.h"

#include <algorithm>

#include "platform/scene/properties.h"
#include "platform/scene/scene.h"

namespace {
/// The length of `count` things of one length in a line, with gaps between them.
float LineLength(int count, float length, float gap) {
  // Three things of 100 with gaps of 10 take 3 * 110 - 10 = 320.
  return count > 0 ? static_cast<float>(count) * (length + gap) - gap : 0;
}

Vec2 Total(const Insets& insets) { return {insets.left + insets.right, insets.top + insets.bottom}; }
}  // namespace

void LayoutGroup::Describe(Properties& properties) {
  properties("spacing", spacing_);
  properties("padding", padding_);
  properties("align", align_);
  properties("fit", fit_);
}

void LayoutGroup::OnEnable() {
  AutoLayout::OnEnable();
  // While it was off, the same children may have left, been placed elsewhere and come back.
  Invalidate();
}

void LayoutGroup::Invalidate() {
  // An empty list never equals a measurement, which always holds the node itself, so the next
  // Update is sure to arrange.
  arranged_.clear();
  Scene::MarkChanged();
}

std::vector<LayoutGroup::Measure> LayoutGroup::MeasureAll(std::span<Node* const> children) const {
  std::vector<Measure> measures{{OwnerNode().Id(), OwnerNode().LocalRect()}};
  for (const Node* child : children) measures.push_back({child->Id(), child->LocalRect()});
  return measures;
}

bool LayoutGroup::Update() {
  std::vector<Node*> children;
  for (const auto& child : OwnerNode().ChildNodes()) {
    if (child->IsActiveSelf() && !child->GetRaw<LayoutIgnore>()) children.push_back(child.get());
  }
  if (MeasureAll(children) == arranged_) return false;
  Arrange(children);
  // Measured afresh because Arrange moves children and may resize the node. Keeping the earlier
  // measurement would make every pass report a change.
  arranged_ = MeasureAll(children);
  return true;
}

Vec2 LayoutGroup::InnerSize() const { return OwnerNode().Size() - Total(padding_); }

Rect LayoutGroup::PlaceBlock(Vec2 size) {
  // Must come first, since the lines below read the node's resulting size. With 300 inside and a
  // block of 200, a fraction of 0.5 leaves 50 before the block.
  FitNode(fit_, size + Total(padding_));
  const Vec2 innerMin = OwnerNode().LocalRect().min + Vec2{padding_.left, padding_.bottom};
  const Vec2 min = innerMin + (InnerSize() - size) * align_.fraction;
  return {min, min + size};
}

void LayoutGroup::PlaceChild(Node& child, const Rect& slot) const {
  // The position is that of the pivot, hence the last term: a child 100 wide with its pivot at
  // 0.5, in a slot of 100 that starts at 20, goes to 70.
  child.SetLocalPosition(slot.min + (slot.Size() - child.Size()) * align_.fraction + child.Size() * child.Pivot());
}

void LineLayout::Arrange(std::span<Node* const> children) {
  const int across = 1 - axis_;
  const float gap = Spacing()[axis_];
  Vec2 size;
  size[axis_] = LineLength(static_cast<int>(children.size()), 0, gap);
  for (const Node* child : children) {
    size[axis_] += child->Size()[axis_];
    size[across] = std::max(size[across], child->Size()[across]);
  }

  // Across the line the slot keeps the block's full extent, so smaller children are aligned in it.
  // Along the line it is cut to each child in turn.
  Rect slot = PlaceBlock(size);
  for (Node* child : children) {
    if (axis_ == 0) {
      slot.max.x = slot.min.x + child->Size().x;
      PlaceChild(*child, slot);
      slot.min.x = slot.max.x + gap;
    } else {
      slot.min.y = slot.max.y - child->Size().y;
      PlaceChild(*child, slot);
      slot.max.y = slot.min.y - gap;
    }
  }
}

void GridLayout::Describe(Properties& properties) {
  LayoutGroup::Describe(properties);
  properties("columns", columns_);
  properties("cell", cell_);
  properties("resize", resize_);
}

void GridLayout::Arrange(std::span<Node* const> children) {
  Vec2 cell;
  for (Node* child : children) {
    if (cell_ && resize_) child->SetSize(*cell_);
    cell = glm::max(cell, cell_.value_or(child->Size()));
  }

  const Vec2 pitch = cell + Spacing();
  const int count = static_cast<int>(children.size());
  // The last column needs no gap, so one is added to the width: (940 + 24) / (280 + 24) gives 3
  // columns. The width is the one before PlaceBlock fits the node.
  const int fitting = pitch.x > 0 ? static_cast<int>((InnerSize().x + Spacing().x) / pitch.x) : count;
  // At least 1, since the next line divides by it even when there are no children.
  const int columns = std::max(std::min(columns_ > 0 ? columns_ : fitting, count), 1);
  const int rows = (count + columns - 1) / columns;
  const Rect block = PlaceBlock({LineLength(columns, cell.x, Spacing().x), LineLength(rows, cell.y, Spacing().y)});

  for (int i = 0; i < count; ++i) {
    // Child 4 of a grid with 3 columns sits one pitch right and one pitch down; y points up, hence
    // the minus.
    const Vec2 min = Vec2{block.min.x, block.max.y - cell.y} + Vec2(i % columns, -(i / columns)) * pitch;
    PlaceChild(*children[i], {min, min + cell});
  }
}
