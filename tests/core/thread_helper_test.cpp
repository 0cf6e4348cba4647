/*
 * Checks that spawned work runs at the same time up to a limit, and that its future passes on
 * exceptions.
 */
#include "core/tasks/thread_helper.h"

#include <latch>

#include <gtest/gtest.h>

namespace {

TEST(ThreadHelper, RunsWorkSideBySideAndPassesOnFailures) {
  constexpr int kWorkers = 3;
  // Each worker waits for the other two, so running them one after another would hang here.
  std::latch together(kWorkers);
  std::vector<std::shared_future<void>> work;
  for (int i = 0; i < kWorkers; ++i) work.push_back(ThreadHelper::Spawn([&] { together.arrive_and_wait(); }));
  for (const auto& done : work) done.get();

  EXPECT_THROW(ThreadHelper::Spawn([] { throw std::runtime_error("broken"); }).get(), std::runtime_error);
  EXPECT_FALSE(ThreadHelper::Spawn({}).valid());
}

TEST(ThreadHelper, WorkBeyondTheLimitWaitsItsTurn) {
  ThreadHelper::SetMaxThreads(1);
  const std::shared_future<void> delay = ThreadHelper::Delay(1);
  // The delay holds the single slot, so this work can start only once the delay is over.
  ThreadHelper::Spawn([&] { EXPECT_EQ(delay.wait_for(std::chrono::seconds(0)), std::future_status::ready); }).get();
  // The limit outlasts the test, so it is raised again for those that follow.
  ThreadHelper::SetMaxThreads(32);
}

}  // namespace
