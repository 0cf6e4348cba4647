/*
 * Checks a worker that makes values from a list of keys in the background while the caller
 * collects them. Keys not yet begun can be withdrawn, and destroying the object drops those that
 * remain.
 */
#include "core/tasks/work_ahead.h"

#include <atomic>
#include <chrono>
#include <latch>
#include <stdexcept>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

/// Takes until every key is made, or withdrawn, and taken.
std::vector<int> TakeAll(WorkAhead<int, int>& ahead) {
  std::vector<int> made;
  while (true) {
    // Asked before taking: a value finished between an empty Take and a later IsDone would
    // otherwise be lost.
    const bool done = ahead.IsDone();
    for (const int value : ahead.Take()) made.push_back(value);
    if (done) return made;
    std::this_thread::sleep_for(1ms);
  }
}

TEST(WorkAhead, MakesEveryKeyInOrderAndSkipsOneThatFails) {
  const std::vector<int> keys{1, 2, 3, 4};
  WorkAhead<int, int> ahead(keys, [](const int& key) {
    // The failure costs just this key; 4 is still made.
    if (key == 3) throw std::runtime_error("no room");
    return key * 10;
  });
  EXPECT_EQ(TakeAll(ahead), (std::vector<int>{10, 20, 40}));
}

TEST(WorkAhead, AWithdrawnKeyIsNotMadeUnlessItIsInHand) {
  const std::vector<int> keys{1, 2, 3, 4};
  std::latch started(1);
  std::atomic<bool> mayFinish = false;
  WorkAhead<int, int> ahead(keys, [&](const int& key) {
    if (key == 1) {
      started.count_down();
      while (!mayFinish) std::this_thread::sleep_for(1ms);
    }
    return key;
  });
  // Without this wait, key 1 might be withdrawn before the worker has picked it up.
  started.wait();
  // The first key is in hand: withdrawing it does not wait, and it is made all the same.
  const std::vector<int> needed{1, 3};
  // The worker is held until mayFinish is set, so a Withdraw that waited for it would hang here.
  ahead.Withdraw(needed);
  mayFinish = true;
  EXPECT_EQ(TakeAll(ahead), (std::vector<int>{1, 2, 4}));
}

TEST(WorkAhead, StopsAfterTheKeyInHandWhenDestroyed) {
  std::atomic<int> made = 0;
  const std::vector<int> keys(1000, 0);
  {
    // The counter is declared outside this block because the worker goes on using it until the
    // destructor is through.
    WorkAhead<int, int> ahead(keys, [&](const int&) {
      ++made;
      std::this_thread::sleep_for(1ms);
      return 0;
    });
    while (made == 0) std::this_thread::sleep_for(1ms);
  }
  // Working through the whole list would take at least a second, so a count below 1000 shows that
  // the rest was dropped.
  EXPECT_LT(made, keys.size());
}

}  // namespace
