/*
 * Follows the player's records from memory through the account store to the save file and back.
 * Changes made through w() are gathered and stored on a later frame or by an explicit save, and
 * Restart then reads the files as a new start would. Several tests edit a decoded save, write it
 * as the main file, the backup or both, and check where each value then comes from: the other
 * copy, the nearest reachable value or a new player's. TakeFailures gives the logged lines and the
 * tell hook the notices meant for the player, which are checked apart.
 */
#include <limits>

#include <gmock/gmock.h>

#include "data/files/file_helper.h"
#include "data/player/level_data.h"
#include "data/player/player_data.h"
#include "data/player/player_game_data.h"
#include "data/player/player_options.h"
#include "data/player/sync_data.h"
#include "data/store/save_file.h"
#include "data/store/store_hooks.h"
#include "framework/tutorial/tutorial.h"
#include "support/account_test.h"

namespace {

using RecordsTest = AccountTest;
using AccountDataManager::GetString;
using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(RecordsTest, ANewPlayerIsStoredUnderTheNamesThatSavesKnow) {
  const std::string now = DateTime(2024, 5, 15, 10, 0, 0, DateTimeKind::Local).ToIsoString();
  // Pinning the clock to the parsed text makes that same text the one expected in every time field
  // below.
  WallClock::Pin(*DateTime::Parse(now));
  PlayerGD::r();
  PlayerData::w();
  StepFrames(2);
  // The whole text is compared, so a renamed, reordered or dropped member fails here, as does a
  // null that turns into "".
  EXPECT_EQ(GetString("datakey_1"),
            R"({"UniqueId":"","GameId":"guest","FromUniqueId":null,"InviteCode":null,"FromPeople":null,"Name":"",)"
            R"("HeadPic":"01","Age":0,"Gender":1,"Email":null,"Regplat":null,"RegTime":")" +
                now + R"(","RegGame":null,"RegChannel":null,"UserType":1})");
  EXPECT_EQ(
      GetString("datakey_3"),
      R"({"CoinCount":10000,"DiamonCount":100,"GemPointCount":0,"PlayerLevel":1,"NowXpCount":0,)"
      R"("LevelUpPalyTimes":0,"VipLevel":0,"NowVipPoint":0,"GameRateSate":0,"LGSBT":")" +
          now + R"(","HouriBounsCount":12,"IsBuyRemoveAd":false,"Version":1,"InstallTime":")" + now +
          R"(","TotalBingoCount":0,"TotalCardPlay":0,"ServerPuzzleVersion":0,"IsInit":true,"IsNoramlReward":false,)"
          R"("LGVBT":"0001-01-01T00:00:00","UnlockLevels":[1,2],"TaskInfo":"","UnLockCardCounts":[1,2,4],)"
          R"("PowerData":[{"Type":13,"Count":2},{"Type":14,"Count":2},{"Type":12,"Count":2},{"Type":19,"Count":2},)"
          R"({"Type":15,"Count":2},{"Type":22,"Count":2},{"Type":16,"Count":2},{"Type":26,"Count":2}],)"
          R"("GrantedOrders":[]})");
}

TEST_F(RecordsTest, ASaveHoldsTheRecordAsItIsAtTheTick) {
  PlayerGD::w().UnLockCardCounts.push_back(6);
  PlayerGD::w().PowerData.front().Count = 0;
  // Written through r(), yet saved, because w() above has already marked this record. The change
  // to PlayerGOD below is lost, as nothing asked for that record through w().
  PlayerGD::r().TotalCardPlay = 9;
  PlayerGOD::r().AddOpration("never saved");
  StepFrames(kSaveFrames);

  Restart();
  EXPECT_EQ(PlayerGD::r().Version, 3);
  EXPECT_EQ(PlayerGD::r().TotalCardPlay, 9);
  // Eight kinds of two make 16, less the two taken from the first kind.
  EXPECT_EQ(PlayerGD::r().GetPowerCount(), 14);
  EXPECT_THAT(PlayerGD::r().UnLockCardCounts, ElementsAre(1, 2, 4, 6));
  EXPECT_TRUE(PlayerGOD::r().Oprations.empty());
}

TEST_F(RecordsTest, CardCountsAreKeptOnceEachThoughOlderSavesRepeatThem) {
  AccountDataManager::SetString("datakey_3", R"({"IsInit":true,"UnLockCardCounts":[1,2,4,1,2,4,6]})", true);
  // The second pass reads what the first one saved, so a list that grew at each start would show.
  for (int start = 0; start < 2; ++start) {
    Restart();
    EXPECT_THAT(PlayerGD::r().UnLockCardCounts, ElementsAre(1, 2, 4, 6));
    PlayerGD::Save(true);
  }
}

TEST_F(RecordsTest, LeavingKeepsTheChangesOfThatVeryFrame) {
  PDM::ChangeCoin(5);
  PDM::SetLevelData<int>("visits", 1, 3);
  TouristGuideManager::SetTouristGuideState(4, TouristGuideCode::FinishTorist);
  // The request runs during the save and itself changes a record, so Save has to run the requests
  // before it stores the records.
  PendingSaves::Request("quests", [] { PlayerGOD::w().LastBetCount = 2; });
  // No frame passes between the changes and this call, so whatever still waits for a tick must be
  // gathered here.
  PDM::Save();

  Restart();
  EXPECT_EQ(PlayerGD::r().CoinCount, 10005);
  EXPECT_EQ(PDM::GetLevelData<int>("visits", 1), 3);
  EXPECT_EQ(TouristGuideManager::GetTouristGuideState(4), TouristGuideCode::FinishTorist);
  EXPECT_EQ(PlayerGOD::r().LastBetCount, 2);
}

TEST_F(RecordsTest, NothingOfOneAccountReachesTheNext) {
  PDM::ChangeCoin(5);
  PDM::SetLevelData<int>("visits", 1, 3);
  // The changes are still pending here. They must reach the old account before the new one opens,
  // or they would be lost or land in the wrong file.
  PDM::ChangeAccount("other");
  StepFrames(kSaveFrames);
  EXPECT_EQ(PlayerGD::r().CoinCount, 10000);
  EXPECT_EQ(PDM::GetLevelData<int>("visits", 1), 0);

  PDM::ChangeAccount("Guest");
  EXPECT_EQ(PlayerGD::r().CoinCount, 10005);
  EXPECT_EQ(PDM::GetLevelData<int>("visits", 1), 3);
}

TEST_F(RecordsTest, ARecordThatDoesNotDecodeIsTakenFromTheBackupElseStartsAfresh) {
  namespace fs = std::filesystem;
  const fs::path main = DataFolder() / "GameData/AccountData/Guest/gameData.gb";
  const fs::path backup = main.string() + ".cp";
  PDM::ChangeDiamon(1012);
  PDM::SetLevelData<std::int64_t>("datakey_203", 1, 777);
  // Long enough for the main file and then the backup to be written.
  StepSeconds(2);
  const std::string whole = FileHelper::ReadAllBytes(main);
  SaveFile broken = SaveFile::Decode(whole);
  // The JSON is cut off inside each record, while the file around it still decodes. The damage
  // therefore shows only when a record is read.
  for (const char* key : {"datakey_3", "datakey_203"}) broken.entries.at(key).data = std::string(R"({"1":)");
  const std::string damaged = broken.Encode();

  struct Case {
    bool isBackupBroken;
    std::int64_t gems;
    std::int64_t pool;
    std::vector<SaveNotice> told;
  };
  // With a sound backup both values come from it: 100 + 1012 = 1112 gems and a pool of 777. With
  // both copies broken the gems start at 100 again and the pool is the caller's default, and the
  // player is told once, though two records were lost.
  for (const Case& test : {Case{false, 1112, 777, {}}, Case{true, 100, 10000, {SaveNotice::PartLost}}}) {
    SCOPED_TRACE(test.isBackupBroken ? "broken in both" : "broken in the main file");
    // Written so by the game itself, digests and all.
    SaveCopy(main).Write(damaged);
    SaveCopy(backup).Write(test.isBackupBroken ? damaged : whole);
    Restart();
    std::vector<SaveNotice> told;
    // Set after Restart and still in time for the notice, since a record is decoded at its first
    // access.
    StoreHooks::I().tell = [&told](SaveNotice notice) { told.push_back(notice); };

    EXPECT_EQ(PlayerGD::r().DiamonCount, test.gems);
    EXPECT_EQ(PlayerGD::r().PowerData.size(), 8u);
    // Read twice: the failure below is logged once, not at every access.
    EXPECT_EQ(PDM::GetLevelData<std::int64_t>("datakey_203", 1, 10000), test.pool);
    EXPECT_EQ(PDM::GetLevelData<std::int64_t>("datakey_203", 1, 10000), test.pool);
    // The damaged file is copied aside at the first failure only. The second record fails in the
    // same file and needs no further copy.
    EXPECT_THAT(TakeFailures(), ElementsAre(HasSubstr("Cannot read datakey_3"), HasSubstr("Kept a copy"),
                                            HasSubstr("Cannot read datakey_203")));
    EXPECT_EQ(FileHelper::ReadAllBytes(main.string() + ".damaged"), damaged);
    EXPECT_EQ(told, test.told);

    PDM::ChangeDiamon(1);
    StepSeconds(2);
    PlayerGD stored;
    // Decodes the text now in the store, to show that the recovered record was written back with
    // the new change.
    JsonHelper::PopulateObject(GetString("datakey_3"), stored);
    EXPECT_EQ(stored.DiamonCount, test.gems + 1);
    // After a loss the backup keeps its damaged bytes instead of being replaced by the fresh
    // start, so what it holds can still be looked into.
    EXPECT_EQ(FileHelper::ReadAllBytes(backup) == damaged, test.isBackupBroken) << "the backup follows a sound store";
  }
}

TEST_F(RecordsTest, ValuesThatNoPlayGivesComeFromTheOtherCopyElseTheNearestSoundOne) {
  namespace fs = std::filesystem;
  const fs::path main = DataFolder() / "GameData/AccountData/Guest/gameData.gb";
  PDM::ChangeDiamon(12);
  StepSeconds(2);
  const std::string whole = FileHelper::ReadAllBytes(main);
  // Gives the bytes of the sound save with one record edited. The file and its JSON stay well
  // formed, so only the values are wrong.
  const auto damaged = [&](const std::function<void(PlayerGD&)>& edit) {
    SaveFile save = SaveFile::Decode(whole);
    // A reference into the save, so that the assignment below changes what Encode writes.
    auto& text = std::get<std::string>(save.entries.at("datakey_3").data);
    PlayerGD progress;
    JsonHelper::PopulateObject(text, progress);
    edit(progress);
    text = JsonHelper::ToJson(progress);
    return save.Encode();
  };
  // One fault of each sort: above the upper bound, below zero, a kind listed twice and a negative
  // stock.
  const std::string unsound = damaged([](PlayerGD& p) {
    p.CoinCount = std::numeric_limits<std::int64_t>::max();
    p.DiamonCount = -5;
    p.NowXpCount = -1;
    p.PowerData = {{ItemType::XpTool, 3}, {ItemType::XpTool, 9}, {ItemType::CoinTool, -2}};
  });
  for (const bool isBackupUnsound : {false, true}) {
    SCOPED_TRACE(isBackupUnsound ? "in both copies" : "in the main file");
    SaveCopy(main).Write(unsound);
    SaveCopy(main.string() + ".cp").Write(isBackupUnsound ? unsound : whole);
    Restart();
    std::vector<SaveNotice> told;
    StoreHooks::I().tell = [&told](SaveNotice notice) { told.push_back(notice); };

    const PlayerGD& progress = PlayerGD::r();
    // Each field is judged by itself. The sound backup gives 10000 coins and 112 gems; without it
    // the values move to the nearest bound, the upper one for coins and zero for gems.
    EXPECT_EQ(progress.CoinCount, isBackupUnsound ? 1'000'000'000'000'000 : 10000);
    EXPECT_EQ(progress.DiamonCount, isBackupUnsound ? 0 : 112);
    // Zero either way: it is what the backup holds and also the nearest value to -1.
    EXPECT_EQ(progress.NowXpCount, 0);
    if (isBackupUnsound) {
      // Of the two entries of one kind the first stays, with its 3, and the stock of -2 becomes 0.
      EXPECT_THAT(progress.PowerData, ElementsAre(ToolsItemOf<ItemType>{ItemType::XpTool, 3},
                                                  ToolsItemOf<ItemType>{ItemType::CoinTool, 0}));
    } else {
      EXPECT_EQ(progress.PowerData.size(), 8u);
    }
    // The lines follow the order of the fields in the record, with the one copy kept at the first
    // fault.
    EXPECT_THAT(TakeFailures(),
                ElementsAre(HasSubstr("CoinCount of datakey_3"), HasSubstr("Kept a copy"), HasSubstr("DiamonCount of"),
                            HasSubstr("NowXpCount of"), HasSubstr("PowerData of")));
    EXPECT_EQ(FileHelper::ReadAllBytes(main.string() + ".damaged"), unsound);
    EXPECT_EQ(told, std::vector<SaveNotice>()) << "nothing that play gives was lost";
  }
}

TEST_F(RecordsTest, AMemberThatDoesNotFitCostsOnlyItsFieldOrEntry) {
  namespace fs = std::filesystem;
  const fs::path main = DataFolder() / "GameData/AccountData/Guest/gameData.gb";
  PlayerGD::w().NowXpCount = 40;
  PlayerGD::w().LevelUpPalyTimes = 3;
  PDM::ChangeDiamon(677);
  PDM::SetLevelData<std::int64_t>("datakey_203", 1, 500);
  PDM::SetLevelData<std::int64_t>("datakey_203", 2, 600);
  StepSeconds(2);
  const std::string whole = FileHelper::ReadAllBytes(main);
  SaveFile save = SaveFile::Decode(whole);
  auto& progress = std::get<std::string>(save.entries.at("datakey_3").data);
  // The 15 is the length of the text searched for and has to change with it. The new number is
  // beyond 32 bits.
  progress.replace(progress.find(R"("NowXpCount":40)"), 15, R"("NowXpCount":1000000000000)");
  // Read back instead of taken as 3, because the text searched for must match what was really
  // saved.
  const int rounds = PlayerGD::r().LevelUpPalyTimes;
  const std::string roundsMember = R"("LevelUpPalyTimes":)" + std::to_string(rounds);
  // 1e999 is valid JSON but beyond the range of a double.
  progress.replace(progress.find(roundsMember), roundsMember.size(), R"("LevelUpPalyTimes":1e999)");
  const std::string stock = R"({"Type":12,"Count":2})";
  progress.replace(progress.find(stock), stock.size(), R"({"Type":12,"Count":1000000000000})");
  // Level 1 stays sound, so that it can be seen to survive its two unfit neighbours.
  save.entries.at("datakey_203").data = std::string(R"({"1":500,"2":"many","3":-1e999})");
  const std::string unfit = save.Encode();

  for (const bool isBackupUnfit : {false, true}) {
    SCOPED_TRACE(isBackupUnfit ? "in both copies" : "in the main file");
    // As a save without digests is read, which is how every save written before them is.
    FileHelper::WriteAllBytes(main, unfit);
    FileHelper::WriteAllBytes(main.string() + ".cp", isBackupUnfit ? unfit : whole);
    // Digests left from the earlier save would not match these bytes, and the copy would be
    // refused whole before a single field was looked at.
    fs::remove(main.string() + ".sum");
    fs::remove(main.string() + ".cp.sum");
    Restart();
    std::vector<SaveNotice> told;
    StoreHooks::I().tell = [&told](SaveNotice notice) { told.push_back(notice); };

    EXPECT_EQ(PlayerGD::r().NowXpCount, isBackupUnfit ? 0 : 40);
    // 100 + 677, from a field that was not touched: its neighbours must not cost it its value.
    EXPECT_EQ(PlayerGD::r().DiamonCount, 777);
    // The one stock alone, from the other copy where that holds it, else left out; the others keep their place.
    EXPECT_EQ(PlayerGD::r().PowerData.size(), isBackupUnfit ? 7u : 8u);
    EXPECT_EQ(PDM::GetPowerCount(ItemType::CoinTool), isBackupUnfit ? 0 : 2);
    // The kinds are stored in the order 13, 14, 12, 19. Once 12 is left out, the kind at index 2
    // is the one that followed it.
    EXPECT_EQ(PlayerGD::r().PowerData.at(2).Type, isBackupUnfit ? ItemType::DoubleXp : ItemType::CoinTool);
    EXPECT_EQ(PDM::GetLevelData<std::int64_t>("datakey_203", 1, 10000), 500);
    EXPECT_EQ(PlayerGD::r().LevelUpPalyTimes, isBackupUnfit ? 0 : rounds);
    // The backup still has 600 for level 2. Level 3 has a sound value in neither copy, so the
    // caller's default comes back in both rounds.
    EXPECT_EQ(PDM::GetLevelData<std::int64_t>("datakey_203", 2, 10000), isBackupUnfit ? 10000 : 600);
    EXPECT_EQ(PDM::GetLevelData<std::int64_t>("datakey_203", 3, 10000), 10000);
    // An entry of a list is named by its index, an entry of level data by its key, and the number
    // that did not fit is shown as it was written.
    EXPECT_THAT(TakeFailures(),
                ElementsAre(HasSubstr("NowXpCount of datakey_3"), HasSubstr("Kept a copy"),
                            testing::AllOf(HasSubstr("LevelUpPalyTimes of datakey_3 in"), HasSubstr("holds 1e999")),
                            HasSubstr("PowerData[2] of datakey_3"), HasSubstr("2 of datakey_203"),
                            HasSubstr("3 of datakey_203")));
    EXPECT_EQ(told, std::vector<SaveNotice>());
  }
}

TEST_F(RecordsTest, TheLineOfAFieldPutRightShowsWhatWasStoredAndWhatItBecame) {
  namespace fs = std::filesystem;
  const fs::path main = DataFolder() / "GameData/AccountData/Guest/gameData.gb";
  // Asking for all three through w() puts them in the store, where the cases below look them up by
  // key.
  PlayerData::w();
  PlayerGD::w();
  PlayerGOD::w();
  StepSeconds(2);
  const SaveFile whole = SaveFile::Decode(FileHelper::ReadAllBytes(main));
  struct Case {
    std::string key;
    std::string member;
    std::string stored;
    std::string line;
  };
  // Two outcomes are told apart. A list loses the entry out of reach and 9 falls to the top of its
  // range, 2, while a value with no meaningful neighbour returns to the one play starts from.
  for (const Case& test : {
           // Reading adds the stored counts to a new player's, and keeps each once.
           Case{"datakey_3", "UnLockCardCounts", "[1,2,4,7]",
                "holds [1,2,4,7], which no play reaches. It is set to the nearest value that play reaches: [1,2,4]"},
           Case{"datakey_3", "GameRateSate", "9", "It is set to the nearest value that play reaches: 2"},
           Case{"datakey_4", "LastBetCount", "7",
                "holds 7, which no play reaches. It is set to the value that play "
                "starts from: -1"},
           Case{"datakey_1", "GameId", R"("a\tb")", R"(It is set to the value that play starts from: "guest")"},
       }) {
    SCOPED_TRACE(test.member);
    SaveFile save = whole;
    auto& text = std::get<std::string>(save.entries.at(test.key).data);
    JsonValue record = JsonValue::Parse(text);
    record.Set(test.member, JsonValue::Parse(test.stored));
    text = record.ToJson();
    // Without digests, as every save written before them is.
    for (const fs::path& copy : {main, fs::path(main.string() + ".cp")}) {
      // Both copies get the same edit. Otherwise the other copy would supply a sound value and
      // nothing would have to be put right.
      FileHelper::WriteAllBytes(copy, save.Encode());
      fs::remove(copy.string() + ".sum");
    }
    Restart();
    // The lines are logged as each record is decoded, so all three are read before the failures
    // are taken.
    PlayerData::r();
    PlayerGD::r();
    PlayerGOD::r();
    // Both parts must be in one line, so a line about another field cannot satisfy the test.
    EXPECT_THAT(TakeFailures(),
                testing::Contains(testing::AllOf(HasSubstr(test.member + " of " + test.key), HasSubstr(test.line))));
  }
}

TEST_F(RecordsTest, ProgressTravelsWholeInItsSyncForm) {
  PDM::ChangeDiamon(7);
  PDM::ChangePower(ToolsItem::Get(ItemType::DoubleXp, 3));
  PlayerGD::w().UnlockLevels.insert(5);
  SyncData sync = PlayerGD::r().GetSyncData();

  PlayerGD received;
  received.SetFromSyncData(sync);
  EXPECT_EQ(JsonHelper::ToJson(received), JsonHelper::ToJson(PlayerGD::r()));

  // The text is merged into the record, not put in its place, so level 5 from the first transfer
  // remains.
  received.SetFromSyncData({.CoinCount = 10000, .OtherDatas = "{}"});
  EXPECT_THAT(received.UnlockLevels, ElementsAre(1, 2, 5)) << "what the text does not name stays unlocked";

  sync = {.CoinCount = 1, .OtherDatas = "{"};
  // The text has to be decoded before a plain field is assigned. Otherwise the coins would already
  // be 1 when the error is thrown.
  EXPECT_THROW(received.SetFromSyncData(sync), JsonError);
  EXPECT_EQ(received.CoinCount, 10000);
}

TEST_F(RecordsTest, AWriteNeverHoldsHalfOfAFramesChanges) {
  // Starts the countdown to the write, so that the next frame but kSaveFrames - 1 is the one that
  // saves.
  PlayerGOD::w();
  StepFrames(kSaveFrames - 1);
  // The frame whose tick writes the file: one change goes straight to the store, and the other waits for its record.
  AccountDataManager::SetInt("giftTaken", 1);
  PDM::ChangeCoin(5);
  StepFrames();

  Restart();
  // Both or neither may be in the file. The gift without the coins would let a restart cost the
  // player the 5 coins.
  EXPECT_EQ(AccountDataManager::GetInt("giftTaken"), 1);
  EXPECT_EQ(PlayerGD::r().CoinCount, 10005);
}

TEST_F(RecordsTest, AReplacedRecordDoesNotOverwriteItsSuccessor) {
  // Leaves a save pending for a record that is replaced before it runs. If that save still ran, it
  // would put 1 over the 2 stored below.
  PlayerGOD::w().LastBetCount = 1;
  PlayerGOD::Set(std::make_shared<PlayerGOD>());
  PlayerGOD::r().LastBetCount = 2;
  PlayerGOD::Save(/*immediately=*/true);
  StepFrames(kSaveFrames);

  Restart();
  EXPECT_EQ(PlayerGOD::r().LastBetCount, 2);
}

}  // namespace
