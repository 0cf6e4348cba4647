/*
 * Exercises the stores for events, finished things, cached objects and rows through their
 * singletons and static calls. Data that must outlast the session is written with PDM::Save()
 * before Restart(), while expiry is driven by pinning the clock and stepping frames by hand.
 */
#include <limits>

#include "data/codec/encrypt_helper.h"
#include "data/store/object_cache.h"
#include "data/store/pending_events.h"
#include "data/store/row_store.h"
#include "data/store/thing_checker.h"
#include "support/account_test.h"

namespace {

using SideStoresTest = AccountTest;

TEST_F(SideStoresTest, EventsAndDoneThingsOutliveARestartAndIdsAreNotReused) {
  CanSaveEventManager::I().AddEvent("Gift", "1");
  StepFrames(2);
  EXPECT_EQ(ByteHelper::ToHex(AccountDataManager::GetBytes("CanSaveEventManager_DataKey")),
            "01000000010000000100000004476966740131");
  CanSaveEventManager::I().AddEvent("Gift", "2");
  CanSaveEventManager::I().AddEvent("Other", "3");
  EXPECT_EQ(CanSaveEventManager::I().GetEvents("Other", /*isRemove=*/true).size(), 1u);
  ThingChecker::AddDoting("greeted");
  PDM::Save();

  Restart();
  EXPECT_TRUE(ThingChecker::ThingIsDo("greeted"));
  CanSaveEventManager& events = CanSaveEventManager::I();
  EXPECT_FALSE(events.CheckHaveEvent("Other"));
  EXPECT_EQ(events.GetEvent("Gift", /*isRemove=*/true)->data, "1");
  EXPECT_EQ(events.GetEvent("Gift", /*isRemove=*/false)->data, "2");
  // Ids 1 to 3 were given out before the restart and 3 was removed, yet the next is 4, so a
  // removed id does not come back.
  events.AddEvent("Other", "");
  EXPECT_EQ(events.GetEvent("Other", /*isRemove=*/false)->id, 4);
}

TEST_F(SideStoresTest, ACachedObjectKeepsItsFirstLifetimeAndIsServedUntilSwept) {
  WallClock::Pin(DateTime(2024, 5, 15));
  CacheDataManager& cache = CacheDataManager::I();
  cache.Cache("zero", 1, 0);
  cache.Cache("endless", 1, std::numeric_limits<double>::infinity());
  cache.Cache("ranks", 1, 180);
  WallClock::Advance(TimeSpan::FromSeconds(100));
  // The value 2 replaces 1 but the lifetime of 10 is ignored: the reset restarts the first 180
  // seconds at second 100, so the entry expires at second 280.
  cache.Cache("ranks", 2, 10, /*isResetTime=*/true);
  WallClock::Advance(TimeSpan::FromSeconds(179));
  StepFrames(4);
  WallClock::Advance(TimeSpan::FromSeconds(1));
  // Second 280 has come but no frame has run since, so the expired value is still served.
  EXPECT_EQ(cache.GetCacheObj("ranks", 0), 2);
  StepFrames(3);
  EXPECT_FALSE(cache.ExitsKey("ranks"));
  EXPECT_TRUE(cache.ExitsKey("zero") && cache.ExitsKey("endless"));
}

TEST_F(SideStoresTest, RowsAreStoredFilteredAndAgedOut) {
  using namespace GameDataBaseManger;
  WallClock::Pin(DateTime(2024, 5, 15));
  EXPECT_FALSE(ReadData<RecordBase>("Rec"));
  for (int day = 0; day < 3; ++day) {
    InsertData("Rec", RecordBase(), /*isSave=*/false);
    WallClock::Advance(TimeSpan::FromDays(1));
  }
  PDM::ChangeAccount("Guest");
  SaveData<RecordBase>("Rec");
  EXPECT_EQ(AccountDataManager::GetBytes("GameDataBase_Rec_1").size(), 3u * 19);

  // The clock stands at 18 May and the rows date from the 15th, 16th and 17th. A limit of 2 drops
  // one row and keeps that of the 17th.
  RecordBase::DeleteData<RecordBase>("Rec", 2);
  PDM::Save();
  Restart();
  EXPECT_EQ(ReadData<RecordBase>("Rec")->size(), 2u);
  EXPECT_EQ(ReadData<RecordBase>("Rec", [](const RecordBase& row) { return row.time.Day() == 17; })->size(), 1u);
  CleranDB("Rec");
  EXPECT_FALSE(ReadData<RecordBase>("Rec"));
}

}  // namespace
