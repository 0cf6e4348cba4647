/*
 * Plays a Pyramid card seeded not to win and daubs its six special cells by hand: before each daub
 * the card has no bingo, after the sixth it has won, and daubing one more cell adds no second win.
 */
#include "bingo/rooms/pyramid.h"

#include <gmock/gmock.h>

#include "bingo/rooms/rules/collect_rule.h"
#include "support/round/round_test.h"

namespace {

using PyramidTest = RoundTest;

TEST_F(PyramidTest, TheSixthBlockWinsTheCardOnce) {
  ChooseRoom("Pyramid");
  StartRound(1, /*target=*/0);
  std::vector<int> kinds;
  for (BingoNode* block : Card().FindAllNodes({rooms::IsSpecial})) {
    EXPECT_TRUE(Card().BingoInfos.empty());
    kinds.push_back(block->NodeSpecilType);
    engine->DoSelectNode(Card(), *block, DaubKind::Nst_Tools);
  }
  EXPECT_THAT(kinds, testing::UnorderedElementsAre(1, 2, 3, 4, 5, 6));
  EXPECT_EQ(Card().PanelSate(), PanelSate::BingoRight);

  EXPECT_TRUE(Daub(2, 2, DaubKind::Nst_Tools)->IsSelectRight);
  EXPECT_EQ(Card().GetBingoCount(BingoType::SpecilBingo), 1);
}

}  // namespace
