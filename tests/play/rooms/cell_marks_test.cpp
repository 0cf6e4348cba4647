// What lies on the cells of a room, its items and its badges, leaves every number that is still to be daubed in
// sight, whatever the size of the cards.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "data/player/pdm.h"
#include "defs/power_groups.h"
#include "platform/ui/graphics/image.h"
#include "play/round/round_play_test.h"
#include "round_screen/cards/card_view.h"
#include "ui/assets/bingo_assets.h"

namespace {

/// A level and a number of cards.
using Deal = std::tuple<int, int>;

struct Placed {
  std::string path;
  Rect pixels;
};

Rect Pixels(Vec2 topLeft, Vec2 size) { return {topLeft, topLeft + size}; }

bool Meet(const Rect& a, const Rect& b) {
  // Rounding to whole pixels aside.
  constexpr float kTouch = 0.5f;
  const Vec2 shared = a.Intersection(b).Size();
  return shared.x > kTouch && shared.y > kTouch;
}

class CellMarks : public RoundPlayTest, public testing::WithParamInterface<Deal> {
 protected:
  static int LevelOf() { return std::get<0>(GetParam()); }
  static int CardCount() { return std::get<1>(GetParam()); }

  /// The letters of the numbers still shown, and the pictures that lie on the cells: items, the badges of hints, and
  /// the rocket that waits in the corner of its cell.
  void Survey(int card, std::vector<Placed>& numbers, std::vector<Placed>& marks) {
    for (const NodeReport& node : Game().Tree("Card" + std::to_string(card))) {
      const bool isMark = node.path.ends_with("/ItemPlace/TypeIcon/Icon") || node.path.ends_with("/Badge") ||
                          node.path.ends_with("/CollectPart/Rocket/Ship");
      if (isMark) marks.push_back({node.path, Pixels(node.topLeft, node.size)});
      if (node.path.find("/Grid/") != std::string::npos && node.path.ends_with("/Text") && node.ink) {
        numbers.push_back({node.path, Pixels(node.ink->first, node.ink->second)});
      }
    }
  }
};

TEST_P(CellMarks, LeaveEveryNumberInSight) {
  StartAtMap();
  for (const ItemType power : BingoPCD::BasicPower) PDM::ChangePower({power, 10});
  StartRound({.level = LevelOf(), .cards = CardCount(), .targets = {0}});
  // The powers lay more items, which settle within a second and a half.
  PlayUntil([this] {
    if (Game().Has(Bar("PowerUp"))) TapBar("PowerIcon");
    return IsOver() || Engine().CalledNumbers().size() >= 14;
  });
  Game().Step(1.5);
  Shot(fmt::format("Marks-Level{}-{}cards", LevelOf(), CardCount()));

  int markCount = 0;
  for (int card = 0; card < CardCount(); ++card) {
    std::vector<Placed> numbers;
    std::vector<Placed> marks;
    Survey(card, numbers, marks);
    markCount += static_cast<int>(marks.size());
    for (const Placed& number : numbers) {
      for (const Placed& mark : marks)
        EXPECT_FALSE(Meet(number.pixels, mark.pixels)) << mark.path << " on " << number.path;
    }
    // An item shows its own picture, the framed token of a cell tool rather than what it pays in, and a ring round
    // its cell shows it from afar.
    for (const BingoNode* cell : Card(card).FindAllNodes({BingoNode::NoSelect, &BingoNode::HasItemType})) {
      const BingoGridNode& view = *BingoPCF::ToGridNode(*cell);
      const Handle<Node> icon = view.typeIcon;
      if (!icon || !icon->IsActive()) continue;
      EXPECT_EQ(icon->GetInTree<Image>()->ShownSprite(), VQPCD::LoadItemTypeSprite(cell->NodeType().Type));
      EXPECT_TRUE(view.itemRing && view.itemRing->IsActive()) << CellPath(*cell);
    }
  }
  EXPECT_GT(markCount, 0) << "nothing was laid on the cells";
}

INSTANTIATE_TEST_SUITE_P(Rooms, CellMarks, testing::Combine(testing::Range(1, 31), testing::Values(1, 2, 4, 6)),
                         [](const testing::TestParamInfo<Deal>& run) {
                           return fmt::format("Level{}With{}", std::get<0>(run.param), std::get<1>(run.param));
                         });

}  // namespace
