// What the win rates cannot show: prizes, losing, and what the rules tell the views.
#include <gmock/gmock.h>

#include "rooms/chain/bubble_pop.h"
#include "rooms/chain/ice_magic.h"
#include "rooms/collect/pyramid.h"
#include "rooms/column/holy_wood.h"
#include "rooms/column/mysterious_gift.h"
#include "rooms/path/king_kong.h"
#include "rooms/pattern/four_v_bingo.h"
#include "rooms/pattern/jackpot_bingo.h"
#include "rooms/race/volcano_zone.h"
#include "rooms/room_table.h"
#include "rooms/rules/seeding.h"
#include "rooms/survival/enhanced_wood.h"
#include "rooms/survival/fire_and_water.h"
#include "rooms/survival/lucky_seven.h"
#include "rooms/survival/vampire_castle.h"
#include "round_engine/round/engine_factory.h"
#include "support/round/round_test.h"

namespace {

using namespace rooms;
using testing::ElementsAre;
using testing::FieldsAre;

/// A number that no card holds.
constexpr int kMiss = 0;

// Each test starts a one-card round in the room it names and reads the card through Card(). With
// the default target of 0 a card is seeded to lose, so a win seen in a test comes from the test's
// own daubs.
class RoomRulesTest : public RoundTest {
 protected:
  BingoPanel& Deal(std::string_view room, int target = 0) {
    ChooseRoom(room);
    StartRound(1, target);
    return Card();
  }

  /// A card of the room with nothing on it, for the test to lay out.
  BingoPanel& DealPlain(std::string_view room) {
    // Deal has to come first, because it replaces the card; wiping the kinds before a test lays
    // out its own keeps specials from the room's deal out of the result.
    SetKind(Deal(room).AllNodes(), BingoNode::kPlain);
    return Card();
  }

  BingoNode* Cell(int column, int row) const { return Card().GetNode(column, row); }
  // Goes in as a power's daub, which is taken although the number was not called.
  DaubResult PowerDaub(BingoNode& cell) const { return engine->DoSelectNode(Card(), cell, DaubKind::Nst_Tools); }
  // Cells that are already daubed are tried as well; the engine turns a second daub of a cell
  // down, so this can follow other daubs.
  void PowerDaubAll() const {
    for (BingoNode* cell : Card().AllNodes()) PowerDaub(*cell);
  }
};

TEST_F(RoomRulesTest, NoRoomScoresTwiceWhenAWonCardTakesMoreDaubs) {
  for (const RoomEntry& room : AllRooms()) {
    Deal(room.specialName, /*target=*/1);
    PlayOut();
    PowerDaubAll();
    // At most one, not exactly one: a card seeded to win can still lose in some rooms, HolyWood
    // among them.
    EXPECT_LE(Card().GetBingoCount(BingoType::SpecilBingo), 1) << room.specialName;
  }
}

TEST_F(RoomRulesTest, TheSixthBlockWinsThePyramidAndTheCounterStopsThere) {
  std::vector<int> kinds;
  for (BingoNode* block : Deal("Pyramid").FindAllNodes({IsSpecial})) {
    // Checked before the daub, so the last look comes after five blocks; the sixth daub is the one
    // allowed to win.
    EXPECT_TRUE(Card().BingoInfos.empty());
    kinds.push_back(block->NodeSpecilType);
    // The first field is 1 when the daub took a block, the second is the running count, so the
    // fifth block gives (1, 5).
    EXPECT_THAT(ProgressOf(*PowerDaub(*block)), FieldsAre(1, std::ssize(kinds)));
  }
  EXPECT_THAT(kinds, testing::UnorderedElementsAre(1, 2, 3, 4, 5, 6));
  EXPECT_EQ(Card().PanelSate(), PanelSate::BingoRight);

  // A seventh block is made by hand on the won card. Its daub must report nothing gained and leave
  // the count at the full number.
  Cell(2, 2)->NodeSpecilType = 1;
  EXPECT_THAT(ProgressOf(*PowerDaub(*Cell(2, 2))), FieldsAre(0, kPyramidBlocks));
}

TEST_F(RoomRulesTest, TheJackpotIsPaidOnceAndTheDemosNumbersAreAllCalled) {
  BingoEngine::SetPerCardBet(3);
  Deal("JackpotBingo", /*target=*/1);
  ASSERT_EQ(std::ssize(JackpotNumbersOf(Card())), kJackpotNumbers);
  // The jackpot numbers alone do not win it; that needs further daubs from the rest of the card.
  for (const int number : JackpotNumbersOf(Card())) PowerDaub(*Card().NumberToNode(number));
  EXPECT_FALSE(HasWonJackpot(Card()));
  PowerDaubAll();
  EXPECT_TRUE(HasWonJackpot(Card()));
  // The daubs run over the whole card, so a second payment would show here as more than 300.
  EXPECT_EQ(engine->GetNRR(ItemType::Diamond), 300);

  // The demo's engine takes the place of the fixture's, and Card() then gives the demo's card.
  engine = CreateRuleEngine();
  engine->Init(1);
  EXPECT_THAT(JackpotNumbersOf(Card()),
              testing::AllOf(testing::SizeIs(kJackpotNumbers), testing::IsSubsetOf(engine->GetWillCallNumbers())));
}

TEST_F(RoomRulesTest, TheJackpotPoolGrowsByTheBetOnItsOwnLevel) {
  BingoEngine::SetPerCardBet(4);
  GrowJackpotPool();
  GrowJackpotPool();
  // Two rounds at a bet of 4 add 8 to the 10,000 the pool starts with, while the next level's pool
  // keeps its starting amount.
  EXPECT_EQ(JackpotPool(kLevel), 10'008);
  EXPECT_EQ(JackpotPool(kLevel + 1), 10'000);
}

TEST_F(RoomRulesTest, AVIsAPattern) {
  Deal("FourVBingo");
  // The V lies on its side: its point is the centre cell and its arms run to the two corners of
  // column 0.
  for (const auto& [column, row] : {std::pair{0, 0}, {1, 1}, {2, 2}, {1, 3}, {0, 4}}) Daub(column, row);
  EXPECT_THAT(Card().BingoInfos, ElementsAre(testing::Field(&PanelBingoInfo::ShapeId, kVShapeId)));
}

TEST_F(RoomRulesTest, TheGiftsPrizeIsPaidOnce) {
  Deal("MysteriousGift");
  PowerDaubAll();
  EXPECT_THAT(GiftsOf(Card()), testing::AllOf(testing::SizeIs(3), testing::Each(testing::Field(&SinkingGift::row, 4))));
  ASSERT_EQ(GiftPrizeOf(Card()).size(), 2);
  // Holds only if each prize was credited once, although daubs went on until the card was full.
  for (const ToolsItem& item : GiftPrizeOf(Card())) EXPECT_EQ(engine->GetNRR(item.Type), item.Count);
}

TEST_F(RoomRulesTest, GemsFallIntoTwoGapsOfOneColumn) {
  // A bracket of colour 5 that opens to the left, on a card of colour 1.
  SetKind(Deal("IceMagic").AllNodes(), 1);
  SetKind({Cell(0, 2), Cell(1, 2), Cell(1, 3), Cell(1, 4), Cell(0, 4)}, 5);
  // The gems above and between the arms get colours of their own, so that each fall can be traced
  // to the cell it came from.
  SetKind({Cell(0, 1)}, 2);
  SetKind({Cell(0, 3)}, 3);

  Shatter shatter = ShatterOf(*Daub(0, 4));
  EXPECT_EQ(shatter.score, 5 * 12);
  // The falls of column 0 come first, from the bottom up. Cutting the list to five drops those of
  // column 1, which the bracket emptied too.
  shatter.falls.resize(5);
  using testing::_;
  // Fields are the cell filled, the rows fallen and the colour. Column 0 held 1, 2, 5, 3, 5 from
  // the top: the 3 has one gap below it and falls one row, the 2 and the 1 have two and fall two.
  // The top two cells get new gems, whose colour is left open.
  EXPECT_THAT(shatter.falls,
              ElementsAre(FieldsAre(Cell(0, 4), 1, 3), FieldsAre(Cell(0, 3), 2, 2), FieldsAre(Cell(0, 2), 2, 1),
                          FieldsAre(Cell(0, 1), 2, _), FieldsAre(Cell(0, 0), 2, _)));
  EXPECT_TRUE(Card().FindAllNodes({IsPlain}).empty());
}

TEST_F(RoomRulesTest, ABubbleHitTwiceDaubsItsCellAndHitsNothingFurther) {
  Deal("BubblePop");
  EXPECT_TRUE(ChainedDaubs(*Daub(0, 0)).empty());
  const DaubResult second = Daub(2, 0);
  // (1, 0) lies between both daubed cells, so this is its second hit; the other two are hit for
  // the first time.
  EXPECT_THAT(BubblesHitBy(*second), ElementsAre(Cell(1, 0), Cell(3, 0), Cell(2, 1)));
  ASSERT_EQ(ChainedDaubs(*second).size(), 1);
  EXPECT_EQ(ChainedDaubs(*second)[0]->Node.Get(), Cell(1, 0));
  // (1, 1) touches neither daubed cell, only the popped one, so its untouched count shows that the
  // chained daub does not hit on.
  EXPECT_EQ(HitsLeft(*Cell(1, 1)), kBubbleHits);
}

TEST_F(RoomRulesTest, TheGirlIsFreedFirstAndTheOthersFromWhereTheHeroStopsForHer) {
  DealPlain("KingKong");
  SetKind({Cell(0, 4)}, kRescueHero);
  SetKind({Cell(1, 3)}, kRescueLastCaptive);
  SetKind({Cell(0, 1)}, kRescueGirl);
  SetKind({Cell(4, 0)}, kRescueGirl + 1);
  // The hero's own cell is left for last, so that one daub sets off all rescues together.
  for (const auto& [column, row] : {std::pair{1, 3}, {4, 0}, {0, 1}, {0, 2}, {0, 3}}) Daub(column, row);

  // A path lists the cells between the hero and the captive, without either end. The second starts
  // at (0, 2), where he stopped beside the girl; from her own cell it would have (0, 2) in it. The
  // captive at (4, 0) is daubed but no daubed cells lead there, so it is missing from the list and
  // the card is won without it.
  EXPECT_THAT(RescuesOf(*Daub(0, 4)), ElementsAre(FieldsAre(Cell(0, 1), ElementsAre(Cell(0, 3), Cell(0, 2))),
                                                  FieldsAre(Cell(1, 3), ElementsAre(Cell(0, 3)))));
  EXPECT_EQ(Card().PanelSate(), PanelSate::BingoRight);
  EXPECT_EQ(Card().GetBingoCount(BingoType::SpecilBingo), 1);
}

TEST_F(RoomRulesTest, ALateDaubLengthensTheStreakPastACallOffTheCard) {
  Deal("VolcanoZone");
  for (const int number : {Cell(0, 0)->Number, kMiss, Cell(1, 0)->Number, Cell(2, 0)->Number, kMiss})
    engine->OnCallNumber(number);
  EXPECT_EQ(StreakOf(*Daub(0, 0)), 0);
  EXPECT_EQ(StreakOf(*Daub(2, 0)), 1);
  // (1, 0) was called before (2, 0) but is daubed after it, and the streak still grows from 1 to
  // 2, though a number off the card has been called since.
  EXPECT_EQ(StreakOf(*Daub(1, 0)), 2);
}

TEST_F(RoomRulesTest, OnlyAnAutoDaubColoursAColumn) {
  Deal("HolyWood", /*target=*/1);
  // Only cells whose number has a coloured ball will do, or the missing colour after the power
  // daub would prove nothing.
  const BingoNodes called =
      Card().FindAllNodes({[this](const BingoNode& cell) { return BallColour(*engine, cell.Number).has_value(); }});
  EXPECT_FALSE(ColourGivenBy(*PowerDaub(*called.at(0))));
  EXPECT_EQ(ColourGivenBy(*Daub(called.at(1)->HoriIndex(), called[1]->VertIndex())),
            BallColour(*engine, called[1]->Number));
}

TEST_F(RoomRulesTest, TheCastleFallsWithItsLastCellWhetherABatOrADaubTakesIt) {
  for (const bool byDaub : {false, true}) {
    BingoPanel& card = DealPlain("VampireCastle");
    // A number on the card keeps the bats away; a miss lets them take a cell.
    EXPECT_FALSE(LetBatsRaid(card, Cell(0, 0)->Number).taken);
    // Twenty-four raids on 25 cells leave one, and none of them may report the fall.
    for (int cell = 1; cell < 25; ++cell) EXPECT_THAT(LetBatsRaid(card, kMiss), FieldsAre(testing::NotNull(), false));

    BingoNode& last = *card.FindAllNodes({BingoNode::NoSelect}).at(0);
    EXPECT_TRUE(byDaub ? CastleFellBy(*PowerDaub(last)) : LetBatsRaid(card, kMiss).castleFell);
    EXPECT_EQ(card.PanelSate(), PanelSate::CantOpration);
    // The fall is reported once, so a later miss must not report it again.
    EXPECT_FALSE(LetBatsRaid(card, kMiss).castleFell);
  }
}

TEST_F(RoomRulesTest, APowerDaubDoesNotStrikeAndTheTwelfthMissLosesTheDuel) {
  BingoPanel& card = Deal("FireAndWater");
  Daub(0, 0);
  PowerDaub(*Cell(1, 0));
  EXPECT_EQ(OpponentLives(card), kDuelLives - 1);
  EXPECT_EQ(LetOpponentStrike(card, Cell(2, 0)->Number), OpponentTurn::Waits);

  // The number of a cell that is already daubed counts as a miss too, which is why (1, 0) serves
  // here. Eleven strikes leave the twelfth to win.
  for (int miss = 1; miss < kDuelLives; ++miss)
    EXPECT_EQ(LetOpponentStrike(card, Cell(1, 0)->Number), OpponentTurn::Strikes);
  EXPECT_EQ(LetOpponentStrike(card, kMiss), OpponentTurn::Wins);
  EXPECT_EQ(card.PanelSate(), PanelSate::BingoError);
  EXPECT_EQ(LetOpponentStrike(card, kMiss), OpponentTurn::Waits);
}

TEST_F(RoomRulesTest, CellsSlideIntoAHoleAndALostHeartLeavesNone) {
  BingoPanel& card = DealPlain("LuckySeven");
  // This copy keeps the dealt order while the card's cells move, so column[2] below means the same
  // cell throughout.
  const BingoNodes column = card.GetVertNodes(0);
  SetKind({column[2], column[3]}, kLuckyHeart);
  Daub(0, 3);
  EXPECT_TRUE(SlidesOnCall(card, column[3]->Number).empty());

  const std::vector<Slide> slides = SlidesOnCall(card, kMiss);
  ASSERT_EQ(slides.size(), 1);
  ApplySlide(slides[0], [&card](BingoNode& a, BingoNode& b) { card.SwapNodePos(a, b); });
  // The order 0 1 2 3 4 becomes 2 0 1 3 4: the undaubed heart goes to the top and counts as daubed
  // from then on, and the two cells above it drop one row.
  EXPECT_THAT(card.GetVertNodes(0), ElementsAre(column[2], column[0], column[1], column[3], column[4]));
  EXPECT_TRUE(column[2]->IsSelect());
  EXPECT_EQ(CountOf(card), 1);
  // The next miss moves the daubed heart up past its nearest neighbour first. It stops below
  // column[2], which is no longer an open cell.
  EXPECT_THAT(SlidesOnCall(card, kMiss), ElementsAre(FieldsAre(column[3], ElementsAre(column[1], column[0]))));
}

TEST_F(RoomRulesTest, TheMoleJumpsAtEveryFifthCall) {
  BingoPanel& card = Deal("EnhancedWood2");
  // Ten calls cover two jumps, at 5 and 10, so the count must carry on after the first.
  for (int call = 1; call <= 10; ++call) EXPECT_EQ(CountCallForMole(card) != nullptr, call % 5 == 0);
}

}  // namespace
