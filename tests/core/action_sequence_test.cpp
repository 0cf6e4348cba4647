/*
 * Drives queued actions by hand on a pinned clock, and checks when waits end, that a throwing
 * action does not stop its sequence, and that a cancelled one never runs.
 */
#include "core/tasks/action_sequence.h"

#include <gtest/gtest.h>

#include "core/time/wall_clock.h"

namespace {

TEST(ActionSequence, EachWaitBeginsAtTheUpdateAfterThePreviousStep) {
  WallClock::Pin(DateTime::UnixEpoch());
  std::string ran;
  ActionQuenceExecuter executer;
  executer.DefaultOnException = [&](const std::exception&) { ran += '!'; };
  const auto sequence = ActionQuence::Do([] { throw std::runtime_error("broken"); }, 0, &executer);
  sequence->AddAction([&] { ran += 'b'; }, 500);
  ActionQuence::Do([&] { ran += 'x'; }, 0, &executer)->Cancel();

  for (int update = 0; update < 5; ++update) {
    executer.Update();
    ran += '.';
    WallClock::Advance(TimeSpan::FromMilliseconds(250));
  }
  // The wait of 500 starts at the second update, at 250 ms, so 'b' runs at the fourth, at 750.
  EXPECT_EQ(ran, "!...b..");
  WallClock::Unpin();
}

}  // namespace
