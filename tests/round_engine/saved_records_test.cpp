// What the engine keeps in the account store: target schedules, puzzles and the farm.
#include <numeric>

#include <gmock/gmock.h>

#include "data/player/level_data.h"
#include "data/player/player_options.h"
#include "round_engine/config/round_options.h"
#include "round_engine/payout/farm_record.h"
#include "round_engine/payout/puzzle_manager.h"
#include "support/round/round_test.h"

namespace {

using testing::ElementsAre;

class SavedRecordsTest : public RoundTest {
 protected:
  /// Puts `json` in the store as if an earlier run had left it there.
  static void Plant(std::string_view key, std::string json) {
    // Saves reach the store some frames after a change. Letting pending ones land first keeps them
    // from overwriting the planted text.
    StepFrames(2);
    AccountDataManager::SetString(key, std::move(json));
    // Drops the records already read, so that the next access parses the planted text.
    PDM::detail::ForgetLevelData();
  }

  static std::vector<int> Targets(int cards, bool isNormal = false) {
    return BingoRewardCtrl().GetPanelBingos(kLevel, cards, /*isSpecilLevel=*/false, isNormal);
  }
};

TEST_F(SavedRecordsTest, CardsTakeTheStoredScheduleInTurn) {
  // From index 1 the three cards take data[1], data[2] and data[3], which are 0, 0 and 1. The
  // index moves on to 4, and getTimes goes up by one for the deal, not by one a card.
  Plant("BingoRewardCtrl", R"({"7":{"index":1,"data":[1,0,0,1,1],"getTimes":13,"isNomarl":false}})");
  StartRound(3);
  EXPECT_EQ(Card(0).TargetBingoCount + Card(1).TargetBingoCount, 0);
  EXPECT_EQ(Card(2).TargetBingoCount, 1);
  StepFrames(2);
  EXPECT_EQ(AccountDataManager::GetString("BingoRewardCtrl"),
            R"({"7":{"index":4,"data":[1,0,0,1,1],"getTimes":14,"isNomarl":false}})");
}

TEST_F(SavedRecordsTest, TheModeSetsTheShareOfWinners) {
  // Over 10,000 cards a random share strays by about 0.005, so a tolerance of 0.02 rarely fails by
  // chance.
  constexpr int kCards = 10000;
  const auto share = [](bool isNormal) {
    const std::vector<int> targets = Targets(kCards, isNormal);
    return std::accumulate(targets.begin(), targets.end(), 0.0) / kCards;
  };
  EXPECT_NEAR(share(false), 0.53, 0.02);
  EXPECT_NEAR(share(true), 0.39, 0.02);
}

TEST_F(SavedRecordsTest, DamagedRecordsAreLoggedAndStartAfresh) {
  // The index is negative and one entry cannot serve four cards. A fresh schedule is made without
  // a logged failure, as the count of one after the next plant shows.
  Plant("BingoRewardCtrl", R"({"7":{"index":-5,"data":[1],"getTimes":13,"isNomarl":false}})");
  EXPECT_EQ(Targets(4).size(), 4u);

  Plant("BingoRewardCtrl", "{oops");
  EXPECT_EQ(Targets(4).size(), 4u);
  EXPECT_EQ(TakeFailures().size(), 1u);

  // An array stands where an object is expected. The failure is logged once, and the empty puzzle
  // made in its place is kept, so the second call returns the same object.
  Plant("datakey_204", R"({"7":[1,2]})");
  const auto puzzle = BingoPuzzleManager::I().GetPuzzleDetail(kLevel);
  EXPECT_EQ(TakeFailures().size(), 1u);
  EXPECT_THAT(puzzle->Detail, ElementsAre(0, 0, 0, 0, 0, 0));
  EXPECT_EQ(BingoPuzzleManager::I().GetPuzzleDetail(kLevel), puzzle);
  EXPECT_EQ(BingoPuzzleManager::I().GetPuzzleDetail(kLevel + 1), nullptr);
}

TEST_F(SavedRecordsTest, TheFarmCollectsForItsFirstUnfinishedLand) {
  EXPECT_EQ(BGCD::r().GetNowCollectItem(), (CropItemType{1, 1}));
  EXPECT_EQ(BGCD::r().GetLandInfo(1).State, LandState::CanUse);
  Plant(BGCD::Key, R"({"LandInfos":{"2":{"LandId":2,"CropLevel":2,"CollectLevel":2,"State":2},
                                    "5":{"LandId":5,"CropLevel":0,"CollectLevel":12}}})");
  // The farm holds its own loaded copy, which has to go before the planted record can be read.
  BGCD::Set(nullptr);
  // Land 5 is the one collecting. Its record gives CollectLevel 12, yet items of kind {5, 8} are
  // what count for it, and the summary moves the round's three into its CollectCount.
  StartRound(1).AddNRR(CropItemType{5, 8}, 3);
  engine->DoSummaryFarm();
  EXPECT_EQ(BGCD::r().GetLandInfo(5).CollectCount, 3);
  EXPECT_EQ(BGCD::r().GetLandInfo(2).RewardCount, 90);
}

TEST_F(SavedRecordsTest, StoredOptionsAreClampedToThoseOnOffer) {
  // One index is past the end and the other below the start. The index is clamped, not the value,
  // so each option falls back to the nearest one on offer.
  PlayerGOD::w().NumberCallSpeedIndex = 7;
  PlayerGOD::w().CountDownInIndex = -1;
  EXPECT_EQ(BingoPCD::NumberCallSpeedValue(), 4);
  EXPECT_EQ(BingoPCD::CountDownInValue(), 10);
}

}  // namespace
