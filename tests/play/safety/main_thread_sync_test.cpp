// A visit as a player makes it, and every sync that it costs: none may come on the main thread, where the frame would
// wait for the disk.
#include "platform/device/application.h"
#include "platform/device/files.h"
#include "play/safety/visit_test.h"

namespace {

class MainThreadSyncTest : public VisitTest {};

TEST_F(MainThreadSyncTest, AStartAPurchaseARoundALostFocusAndAQuitLeaveEveryWriteToTheWriter) {
  const Files::SyncCount before = Files::CountSyncs();
  StartAtMap().Step(kSettleSeconds);
  BuyGems();
  PlayRound();
  Game().SetFocus(false);
  Game().Step(1);
  const std::int64_t gems = Gems();
  Stop();

  const Files::SyncCount after = Files::CountSyncs();
  EXPECT_GT(after.all - before.all, 20) << "the visit wrote the save, its backup, the orders and the settings";
  EXPECT_EQ(after.onMainThread - before.onMainThread, 0);
  EXPECT_EQ(SavedGems(), gems) << "the quit waited for the last write";
}

}  // namespace
