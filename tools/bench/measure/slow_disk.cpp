/*
 * Finds the longest frame, by the clock, of a visit with a purchase and a round, and counts the
 * file syncs that the visit makes on the main thread. Whether the disk is slowed is decided
 * elsewhere and changes just the wording here.
 */
#include <string>

#include <fmt/core.h>

#include "bench/measure/measurements.h"
#include "bench/measure/meters.h"
#include "bench/measure/player.h"
#include "platform/device/files.h"

namespace {

/// The taps of a gem pack bought in the store, from the map and back.
constexpr const char* kPurchaseTaps[] = {"TopBar/Diamond", "BuyNow", "BillingDialog/Confirm",
                                         "GameChargeUI/**/CloseButton"};

}  // namespace

void MeasureSlowDisk() {
  const Files::SyncCount before = Files::CountSyncs();
  Elapsed longest;
  std::string where;
  {
    // The end of this scope quits the game, so the syncs of quitting are in the second count.
    Player player;
    player.Game().WrapFrames([&](const auto& step) {
      const Stopwatch watch;
      step();
      // The driver's own wait for the disk writer comes after the wrapper returns and so is not in
      // this time.
      if (const Elapsed time = watch.Read(); time.real > longest.real) longest = time, where = player.Place();
    });
    player.Arrive();
    for (const char* button : kPurchaseTaps) {
      player.Game().Tap(button);
      // Tap() throws when its node is missing, so the next button gets a second to appear.
      player.Game().Step(1);
    }
    player.PlayLevel(1, Player::Pace::Natural);
    player.Game().SetFocus(false);
    player.Game().Step(1);
  }
  const Files::SyncCount after = Files::CountSyncs();
  Report("slow-disk-frame", longest.real,
         fmt::format("a start, a purchase, a round, a lost focus and a quit, {}; at {}; {:.0f} ms processor time "
                     "on the main thread",
                     Files::IsDiskSlowed() ? fmt::format("each sync {} ms slower", Files::kSlowSyncMilliseconds)
                                           : std::string("the disk at its own pace"),
                     where, longest.thread));
  Report("main-thread-syncs", after.onMainThread - before.onMainThread,
         fmt::format("of {} syncs over the same visit", after.all - before.all));
}
