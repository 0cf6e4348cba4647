// Cards, their numbers, and dealing items onto them.
#include <algorithm>
#include <set>

#include <gmock/gmock.h>

#include "core/helpers/collections_helper.h"
#include "round_engine/cards/bingo_numbers.h"
#include "round_engine/payout/puzzle_detail.h"
#include "round_engine/round/call_number_manager.h"
#include "support/round/round_test.h"

namespace {

using CardTest = RoundTest;

bool WillBeCalled(const BingoNode* node) {
  return CollectionsHelper::Contains(CallNumberManager::I().WillCallNumbers(), node->Number);
}

TEST_F(CardTest, NumbersFollowColumnsMarksAndTheCalledShare) {
  std::set<std::ptrdiff_t> calledCounts;
  for (int round = 0; round < 200; ++round) {
    // Alternates between cards seeded to lose and to win, so both ways of numbering are covered.
    StartRound(1, /*target=*/round % 2);
    for (const BingoNode* node : Card().AllNodes()) {
      ASSERT_EQ(ColumnOfBall(node->Number), node->HoriIndex());
      ASSERT_EQ(Card().NumberToNode(node->Number), node);
      const BingoShapeNode& place = node->ToShapeNode();
      // Cells marked as must-call get a called number and key cells an uncalled one; the others
      // may have either and are not checked.
      if (place.IsMustCallNode || place.IsClassKeyNode) {
        ASSERT_EQ(WillBeCalled(node), place.IsMustCallNode);
      }
    }
    calledCounts.insert(std::ranges::count_if(Card().AllNodes(), WillBeCalled));
  }
  // Over 200 rounds each count from 10 to 17 has to turn up, and none outside that range.
  EXPECT_THAT(calledCounts, testing::ElementsAre(10, 11, 12, 13, 14, 15, 16, 17));
}

TEST_F(CardTest, ANumberFixedBeforehandStaysAndIsNotRepeated) {
  // The round has no cards of its own; the card under test is built by hand with four rows.
  BingoPanel card(StartRound(0), BingoShape(5, 4));
  card.InitPanel();
  card.GetNode(0, 3)->Number = 5;
  card.ShapeManager().At(0, 0)->IsMustCallNode = true;

  // 5 is taken by the fixed cell, so the must-call cell at (0, 0) can only get 9, the one called
  // number left for its column. 20 and 40 belong to columns without such a cell and must stay off
  // the card.
  const auto numbers = PanelNumberCreater().CreatePanelNumbers(card, {5, 9, 20, 40}, /*isOnlySpecil=*/true);
  ASSERT_EQ(numbers.size(), 20u);
  // The cell with the fixed number is listed ahead of the others.
  EXPECT_EQ(numbers[0].row, 3);
  for (const auto& [column, row, number] : numbers) {
    EXPECT_EQ(number == 5, column == 0 && row == 3);
    EXPECT_EQ(number == 9, column == 0 && row == 0);
    EXPECT_TRUE(number != 20 && number != 40);
  }
  EXPECT_EQ(card.CenterNode(), nullptr);
}

TEST_F(CardTest, ASwappedCellTakesItsNumberAndDaubAlong) {
  StartRound(1);
  // Held by reference, because the swap moves the cells themselves and these must still name the
  // same two afterwards.
  BingoNode& daubed = *Daub(0, 0)->Node;
  BingoNode& other = *Card().GetNode(3, 1);
  Card().SwapNodePos(daubed, other);
  EXPECT_EQ(Card().GetNode(3, 1), &daubed);
  EXPECT_EQ(Card().AllNodes()[0], &other);
  EXPECT_EQ(Card().NumberToNode(daubed.Number), &daubed);
  // Patterns are judged by the grid's flags, so the flag has to arrive at the new place and be
  // cleared at the old one.
  EXPECT_TRUE(daubed.ToShapeNode().IsSelect);
  EXPECT_FALSE(other.ToShapeNode().IsSelect);
}

TEST_F(CardTest, SearchesNeedAConditionAndWrapAround) {
  StartRound(1);
  // An empty list of conditions matches nothing, not everything.
  EXPECT_TRUE(Card().FindAllNodes({}).empty());
  EXPECT_EQ(Card().RandomFindNode({}), nullptr);
  const BingoNode* wanted = Card().GetNode(1, 0);
  for (int draw = 0; draw < 20; ++draw) {
    // With one match among 25 cells, a search from a random start that did not wrap around would
    // miss it in some of the draws.
    EXPECT_EQ(Card().RandomFindNode({[=](const BingoNode& node) { return &node == wanted; }}), wanted);
  }
}

TEST_F(CardTest, TheRocketPicksThePatternNearestToCompletion) {
  StartRound(1);
  // Four of five cells leave column 1 one short, nearer than any other pattern.
  for (int row = 0; row < 4; ++row) Daub(1, row);
  const ShapeItems best = Card().GetUseRoketSelectShape(1);
  ASSERT_EQ(best.size(), 1u);
  EXPECT_EQ(Card().ShapeNodesToBingoNodes(best[0]->Nodes), Card().GetVertNodes(1));
}

TEST_F(CardTest, DealingStopsWhenTheFreeCellsRunOut) {
  // The three ways of dealing share a signature, so one loop holds them to the same limit.
  for (const auto deal : {&BingoEngine::RandomCrateToolItem, &BingoEngine::RandomCrateToolItemFast,
                          &BingoEngine::RandomCrateToolItemPerPanel}) {
    StartRound(2);
    const BingoNode& daubed = *Daub(0, 0)->Node;
    const BingoNodes dealt = (engine.get()->*deal)({{ItemType::XpTool, 1}, {GiftBoxType::Box2, 99}}, {}, {});
    // Two cards have 50 cells; less two free centres and one daubed cell that leaves 47, though
    // 100 items are asked for.
    EXPECT_EQ(dealt.size(), 47u);
    EXPECT_EQ(std::set(dealt.begin(), dealt.end()).size(), 47u);
    EXPECT_FALSE(daubed.HasItemType() || Card().CenterNode()->HasItemType());
  }
}

TEST_F(CardTest, StartItemsDependOnTheBetAndThePuzzle) {
  const auto kindsAt = [this](int bet) {
    // The bet has to be set before the round starts, as the items depend on it.
    BingoEngine::SetPerCardBet(bet);
    std::vector<ItemKind> kinds;
    std::set<int> cardsWithPieces;
    for (const BingoNode* node : StartRound(2).DoStartCreateFreeItems()) {
      kinds.push_back(node->NodeType().Type);
      if (node->NodeType().ItemType() != ItemType::Puzzle) continue;
      // Inserting a card a second time fails, so this allows one puzzle piece per card.
      EXPECT_TRUE(cardsWithPieces.insert(node->Panel().PanelId).second);
    }
    return kinds;
  };
  using Kinds = std::vector<ItemKind>;
  EXPECT_EQ(kindsAt(1), (Kinds{ItemType::CoinTool, GiftBoxType::Box1}));
  EXPECT_EQ(kindsAt(3), (Kinds{ItemType::CoinTool, ItemType::Puzzle, GiftBoxType::Box3}));
  EXPECT_EQ(kindsAt(4), (Kinds{ItemType::CoinTool, ItemType::Puzzle, ItemType::Puzzle, GiftBoxType::Box4}));
  // The finished puzzle takes the pieces out of the deal; coins and box stay.
  ClassicBingoEngine::PuzzleDeatil()->IsFinish = true;
  EXPECT_EQ(kindsAt(4), (Kinds{ItemType::CoinTool, GiftBoxType::Box4}));
}

}  // namespace
