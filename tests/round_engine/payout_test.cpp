// The amounts here are worked out by hand from the tables in support/round/round_test.cpp.
#include <gmock/gmock.h>

#include "data/player/pdm.h"
#include "data/player/player_game_data.h"
#include "data/player/player_options.h"
#include "round_engine/payout/progression.h"
#include "round_engine/payout/puzzle_manager.h"
#include "support/round/round_test.h"

namespace {

using enum ItemType;
using namespace BingoPCD;
using testing::ElementsAre;
using Items = std::vector<ToolsItem>;

// Plays or fakes a round, finishes it and reads the steps of its summary. Amounts depend on the
// bet, and the player's stock carries over from one payout to the next within a test.
class PayoutTest : public RoundTest {
 protected:
  /// Pays out a one-card round that collected these.
  void Pay(int bet, const Items& collected) {
    // The bet comes before the round. The items are then booked straight onto the engine, so no
    // daub adds to them.
    BingoEngine::SetPerCardBet(bet);
    StartRound(1);
    for (const ToolsItem& item : collected) engine->AddNRR(item.Type, item.Count);
    Finish();
  }

  // A step that was not part of the payout throws here, so asking for it fails the test.
  const SummaryInfo& Step(std::string_view key) const { return engine->SummaryInfos().at(key); }
  const SummaryInfo& Total() const { return Step(SummaryRewardToPlayer); }

  PlayerGD& player = PlayerGD::w();
};

TEST_F(PayoutTest, APlayedRoundIsCreditedOnceAndSaved) {
  player.CoinCount = 1000;
  player.DiamonCount = 10;
  BingoEngine::SetPerCardBet(3);
  StartRound(4);
  Card().GetNode(0, 0)->ChangeItemType(CoinTool);
  Card().GetNode(4, 4)->ChangeItemType(DiamondTool);  // Never daubed.
  DaubFreeCentres();
  // Completes row 0 of the first card. The three daubs on the second card complete nothing.
  for (int column = 0; column < 5; ++column) Daub(column, 0);
  for (int column = 0; column < 3; ++column) Daub(column, 0, DaubKind::Nst_Auto, /*card=*/1);
  Finish();
  // A second summary must not credit the player again.
  engine->Summary();

  // Four centres, five and three daubs make 12 marks, each worth 3 at a bet of 3.
  EXPECT_EQ(Step(SummaryMarkNumber).Rewards, (Items{{Xp, 36}}));
  EXPECT_EQ(Step(SummaryBingo).Before, (Items{{Xp, 36}, {Coin, 300}, {Diamond, 0}, {Power, 0}}));
  // The one bingo brings three diamonds at this bet; the diamond tool that was never daubed adds
  // none.
  EXPECT_EQ(Total().Rewards, (Items{{Xp, 36}, {Coin, 300}, {Diamond, 3}, {Power, 0}}));
  EXPECT_EQ(engine->SummaryInfos().size(), 5u);
  using enum QuestType;
  EXPECT_THAT(questReports,
              ElementsAre(std::pair(PlayAnyRound, 1), std::pair(DaubTiles, 12), std::pair(SingleBingo, 1)));

  StepFrames(2);
  // Dropping the player after the save makes the next read come from storage, so these values
  // prove that it was written.
  PlayerGD::Set(nullptr);
  const PlayerGD& saved = PlayerGD::r();
  EXPECT_EQ(saved.CoinCount, 1300);
  EXPECT_EQ(saved.DiamonCount, 13);
  EXPECT_EQ(saved.NowXpCount, 36);
  EXPECT_EQ(saved.TotalBingoCount, 1);
  EXPECT_EQ(saved.TotalCardPlay, 4);
}

TEST_F(PayoutTest, ItemsAndBoxesAddUpAndDoubleInOrder) {
  struct Case {
    int bet;
    Items collected;
    std::array<int, 4> xpCoinsGemsPowers;
  };
  // At bet 2, three marks give 6 and two tools 10, together 16. Two of DoubleXp double once: 10
  // becomes 20. With DoubleAllWin on top of DoubleXp, 10 becomes 40, coins and gems double and
  // powers do not. The box's 2.9 coins are cut to 2 before doubling, which gives 4 and not 5.
  const Case cases[] = {
      {1, {}, {0, 0, 0, 0}},
      {2, {{XpTool, 2}, {MarkNumber, 3}, {DiamondTool, 2}, {Bingo, 2}}, {16, 0, 6, 0}},
      {1, {{MarkNumber, 10}, {CoinTool, 1}, {DoubleXp, 2}}, {20, 300, 0, 0}},
      {1, {{MarkNumber, 10}, {CoinTool, 1}, {Bingo, 1}, {Power, 1}, {DoubleXp, 1}, {DoubleAllWin, 1}}, {40, 600, 2, 1}},
      {1, {{GiftBoxType::Box1, 1}, {DoubleAllWin, 1}}, {0, 4, 0, 0}},  // 2.9 coins are 2.
      {2, {{GiftBoxType::Box2, 1}}, {12, 0, 0, 0}},                    // 2.5 x 5 rounds to even.
      {3, {{GiftBoxType::Box3, 1}}, {0, 0, 0, 3}},
      {3, {{GiftBoxType::Box1, 1}}, {0, 0, 0, 0}},  // Not this bet's box.
  };
  for (const auto& [bet, collected, paid] : cases) {
    SCOPED_TRACE(testing::PrintToString(paid));
    Pay(bet, collected);
    EXPECT_EQ(Total().Rewards, (Items{{Xp, paid[0]}, {Coin, paid[1]}, {Diamond, paid[2]}, {Power, paid[3]}}));
    for (const ItemType held : {Coin, Diamond, Power}) {
      // What the player holds must change by exactly the reward shown.
      EXPECT_EQ(Total().GetAfterValue(held) - Total().GetBeforeValue(held), Total().GetRewardValue(held));
    }
  }
}

TEST_F(PayoutTest, ALevelTakesExperienceAndRoundsAndPaysCoins) {
  player.PlayerLevel = 9;
  Pay(1, {{MarkNumber, 150}});
  EXPECT_FALSE(Total().PlayerLevelUpInfo) << "one round of the two needed";
  EXPECT_FLOAT_EQ(Total().SummaryXpProBefore, 0);
  // 150 of the 100 points needed count as 1.5, and one round of two as 0.5. Points beyond the need
  // are kept and shown, but do not raise the level by themselves.
  EXPECT_FLOAT_EQ(Total().SummaryXpProAfter, (1.5f + 0.5f) / 2.5f);
  EXPECT_EQ(VQPCD::GetLevelProgressString(), "150/100");

  // The second round meets the other condition, so a single mark is enough.
  Pay(1, {{MarkNumber, 1}});
  const RewardStep& levelUp = Total().PlayerLevelUpInfo.value();
  EXPECT_EQ(levelUp.Rewards, (Items{{Coin, 300}}));
  EXPECT_EQ(levelUp.GetBeforeValue(PlayerLevel), 9);
  EXPECT_EQ(levelUp.GetAfterValue(PlayerLevel), 10);
  EXPECT_EQ(levelUp.GetAfterValue(Coin) - levelUp.GetBeforeValue(Coin), 300);
  EXPECT_FLOAT_EQ(Total().SummaryXpProAfter, 0);
  // Both counters start again from 0; the 51 points above the need are not carried over.
  EXPECT_EQ(player.NowXpCount + player.LevelUpPalyTimes, 0);
}

TEST_F(PayoutTest, PiecesFillThePuzzleUntilItPaysOnce) {
  const int bonus = player.HouriBounsCount;
  Pay(4, {{Puzzle, 4}});
  const RewardPuzzleInfo daubed = Step(SummaryPuzzle).SummaryPuzzleInfo.at(0);
  EXPECT_EQ(daubed.UseIndexs.size(), 4u);
  EXPECT_FALSE(daubed.IsComplish);

  // The box holds three pieces, of which two fit.
  Pay(4, {{GiftBoxType::Box4, 1}, {Puzzle, 1}});
  const RewardPuzzleInfo boxed = Step(SummaryBox).BoxGetPuzzle.at(0);
  // The box is paid ahead of the daubed piece: it finds four of six filled, and its first two
  // pieces finish the puzzle.
  EXPECT_EQ(boxed.BeforeCount, 4);
  EXPECT_EQ(boxed.UseIndexs.size(), 2u);
  EXPECT_TRUE(boxed.IsComplish);
  // Nothing is left for the daubed piece to fill, so the puzzle has no step of its own.
  EXPECT_FALSE(engine->SummaryInfos().contains(SummaryPuzzle));

  Pay(4, {{GiftBoxType::Box4, 1}});
  // Once the puzzle is finished, the same box pays diamonds in place of pieces.
  EXPECT_EQ(Step(SummaryBox).Rewards, (Items{{Diamond, 7}}));
  // One bonus after three payouts: completing the puzzle pays, later boxes do not pay it again.
  EXPECT_EQ(player.HouriBounsCount, bonus + 1);
  EXPECT_EQ(PlayerGOD::r().LocalPuzzleVersion, 2);
  StepFrames(2);
  // Compared as text, so the names and order of the saved fields count as well. The count stays at
  // 6 although more pieces were won.
  EXPECT_EQ(AccountDataManager::GetString("datakey_204"),
            R"({"7":{"IsReward":false,"IsFinish":true,"GetCount":6,"Detail":[1,1,1,1,1,1],"NowLevel":1}})");
}

TEST_F(PayoutTest, QuestsHearOfEachCardsBingosAndEveryCardWithOneCountsAsABingo) {
  StartRound(4);
  // The third card is left out and has no bingo, so it must not be reported.
  for (const auto& [card, bingos] : {std::pair(0, 2), std::pair(1, 3), std::pair(3, 5)}) {
    Card(card).BingoInfos.resize(bingos);
  }
  Finish();
  using enum QuestType;
  // The first two reports, for the round and its daubs, are skipped. Each winning card then gives
  // a single bingo followed by its own kind: two are double, three triple, five mega.
  EXPECT_THAT(std::span(questReports).subspan(2),
              ElementsAre(std::pair(SingleBingo, 1), std::pair(DoubleBingo, 1), std::pair(SingleBingo, 1),
                          std::pair(TripleBingo, 1), std::pair(SingleBingo, 1), std::pair(MegaBingo, 1)));
}

TEST_F(PayoutTest, GrantsReachTheRightStock) {
  const std::int64_t powers = player.GetPowerCount();
  const int bingoTools = PDM::GetPowerCount(BingoTool);
  VQPCD::ChangeItemData(BingoTool, 2, 0, true);
  EXPECT_EQ(PDM::GetPowerCount(BingoTool), bingoTools + 2);
  VQPCD::ChangeItemData(Power, 5, 0, true);
  VQPCD::ChangeItemData(GemPoint, 4, 0, true);
  VQPCD::ChangeItemData(Xp, 100, 0, true);
  // The total covers every kind of power: two bingo tools and five plain ones add 7.
  EXPECT_EQ(player.GetPowerCount(), powers + 7);
  EXPECT_EQ(player.GemPointCount, 4);
  // Experience granted this way does not reach the player's count.
  EXPECT_EQ(player.NowXpCount, 0);
}

}  // namespace
