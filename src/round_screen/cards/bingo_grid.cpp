/*
 * Finds the parts of each cell view, fits the number in beside pictures, and keeps a row-by-row
 * list of the cells next to the grid's own storage. SuperGird holds the cells by column and row,
 * and allNodes_ repeats them for AllNodes(). Whatever moves cells in the grid must therefore bring
 * that list up to date as well.
 */
#include "round_screen/cards/bingo_grid.h"

#include <algorithm>
#include <iterator>

#include "platform/ui/graphics/text.h"

// Members are initialised in the order of their declaration, so self has to stay declared before
// the parts that are looked up through it.
GirdItem_IC::GirdItem_IC(Handle<Node> cellObject)
    : self(std::move(cellObject)),
      selectd(self->Find("Selectd")),
      text(self->Find("Text")),
      autoSelect(self->Find("AutoSelect")),
      background(self->Find("Background")),
      bingoEffect(self->Find("BingoEffct")),
      itemRing(self->Find("ItemRing")) {}

void GirdItem_IC::InitGridNode(BingoGridNode& cell) const {
  cell.selected = selectd;
  cell.numberText = text;
  cell.autoSelected = autoSelect;
  cell.background = background;
  cell.bingoEffect = bingoEffect;
  cell.itemRing = itemRing;
}

// The number goes even when the layout lacks the mark.
void BingoGridNode::ShowMark(const Handle<Node>& mark) const {
  if (numberText) numberText->SetActive(false);
  if (mark) mark->SetActive(true);
}

void BingoGridNode::HideAllParts() const {
  for (const Handle<Node>& part : NodeObj->Children()) part->SetActive(false);
}

namespace {

/// Where a number may lie along one axis of its cell, and how much of it fits there.
struct Lane {
  float low;
  float high;

  float Fit(float length) const { return (high - low) / length; }
};

}  // namespace

// Starts from the number's resting place on each call, measures the free lanes and then picks one.
// Example: in a cell from -50 to 50 both ways, a picture over 20 to 50 on both axes cuts each lane
// to -46 to 18, which is 64 long. A number 80 by 50 gets a share of 0.8 across but 1.15 up and
// down, so it keeps its size and its centre moves to y = -14.
void BingoGridNode::MakeRoomFor(const Handle<Node>& picture) {
  // Kept free around the number's outline, and at the cell's edge.
  constexpr float kGap = 2;
  constexpr float kEdge = 4;
  constexpr float kSmallestShare = 0.5f;
  const Handle<Text> text = numberText ? numberText->Get<Text>() : nullptr;
  if (!text) return;
  // Pictures that are gone have to leave the list, as the loop below calls each entry.
  std::erase(besideNumber, nullptr);
  besideNumber.push_back(picture);
  // Recorded once and restored on each call, so that repeated calls don't add up their shifts and
  // shrinking.
  if (!numberAtRest) numberAtRest = {numberText->LocalPosition(), text->FontSize()};
  numberText->SetLocalPosition(numberAtRest->first);
  text->SetFontSize(numberAtRest->second);

  const Affine toCell = NodeObj->WorldTransform().Inverse();
  const Rect cell = NodeObj->LocalRect();
  const auto ink = [&] { return (toCell * numberText->WorldTransform()).Bounds(text->InkRect()); };
  // Without an outline there is nothing to place, and Fit would divide by zero.
  if (ink().IsEmpty()) return;

  // The number keeps clear of every picture either across or up and down: whichever leaves it the larger.
  const Lane wholeWidth{cell.min.x + kEdge, cell.max.x - kEdge};
  const Lane wholeHeight{cell.min.y + kEdge, cell.max.y - kEdge};
  Lane across = wholeWidth;
  Lane upDown = wholeHeight;
  for (const Handle<Node>& beside : besideNumber) {
    // A hidden picture takes no room now but stays listed, so it counts again if a later call
    // finds it active.
    if (!beside->IsActive()) continue;
    const Rect taken = (toCell * beside->WorldTransform()).Bounds(beside->LocalRect());
    if (taken.Contains(cell.Center()) || taken.Intersection(cell).IsEmpty()) continue;
    for (const auto& [lane, axis] : {std::pair{&across, 0}, {&upDown, 1}}) {
      if (taken.Center()[axis] < cell.Center()[axis]) {
        lane->low = std::max(lane->low, taken.max[axis] + kGap);
      } else {
        lane->high = std::min(lane->high, taken.min[axis] - kGap);
      }
    }
  }
  const Vec2 size = ink().Size();
  const float acrossShare = std::min(across.Fit(size.x), wholeHeight.Fit(size.y));
  // Each share also checks the other axis against the whole cell, so a long number can't win a
  // lane that it would stick out of sideways.
  const float upDownShare = std::min(upDown.Fit(size.y), wholeWidth.Fit(size.x));
  const bool isAcross = acrossShare > upDownShare;

  const float share = std::clamp(std::max(acrossShare, upDownShare), kSmallestShare, 1.f);
  if (share < 1) text->SetFontSize(numberAtRest->second * share);
  const Vec2 goal = isAcross ? Vec2((across.low + across.high) / 2, cell.Center().y)
                             : Vec2(cell.Center().x, (upDown.low + upDown.high) / 2);
  // The outline is measured again here because shrinking has changed it.
  numberText->SetLocalPosition(numberText->LocalPosition() + goal - ink().Center());
}

BingoGrid::BingoGrid(const Handle<Node>& rect, int horiCount, int vertCount) : SuperGird(rect, horiCount, vertCount) {
  CreateNodesList();
}

void BingoGrid::CreateNodesList() {
  allNodes_.clear();
  for (int row = 0; row < vertCount(); ++row) std::ranges::copy(GetHoriNodes(row), std::back_inserter(allNodes_));
}

void BingoGrid::SwapNodePos(GridNode& a, GridNode& b) {
  SuperGird::SwapNodePos(a, b);
  for (const GridNode* moved : {&a, &b}) {
    // Runs after the base has exchanged the places. With 5 columns, the cell in column 3 of row 2
    // is entry 2 * 5 + 3 = 13.
    allNodes_.at(moved->vertPosIndex * horiCount() + moved->horiPosIndex) =
        GetNode(moved->horiPosIndex, moved->vertPosIndex);
  }
}

void BingoGrid::ReBuildGrid(const std::vector<BingoGridNodes>& nodes) {
  for (int column = 0; column < horiCount(); ++column) {
    for (int row = 0; row < vertCount(); ++row) SetNode(column, row, *nodes.at(column).at(row));
  }
  // Until this runs, AllNodes() still gives the old order.
  CreateNodesList();
}
