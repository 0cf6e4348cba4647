/*
 * Checks when scheduled work runs, what keeps it from running and how keys, owners and failures
 * affect it. Callbacks append words to a shared list, so one comparison shows both which items ran
 * and in what order. One test ticks a scheduler of its own by hand to control the exact time
 * steps; the others go through the shared one, which advances with the stepped frames.
 */
#include "framework/scheduling/scheduler.h"

#include <gmock/gmock.h>

#include "support/framework_test.h"

using testing::ElementsAre;

namespace {

struct Counter : Tracked {
  void Bump() { ++count; }
  // Returns true on each call, so the loop goes on until the test stops or removes it.
  bool Tick(float, int) { return ++count > 0; }

  int count = 0;
};

struct Updater : Component {
  // Takes the callback out before running it, so that it is not run again by a later update.
  void OnUpdate() override { std::exchange(next, nullptr)(); }

  Callback<> next;
};

class SchedulerTest : public FrameworkTest {
 protected:
  Callback<> Note(std::string text) {
    return [this, text] { notes.push_back(text); };
  }

  SchudleManger& scheduler = SchudleManger::I();
  std::vector<std::string> notes;
};

TEST_F(SchedulerTest, FrameItemsAddedInAnUpdateCountFromThatFrame) {
  Node::Create("Screen")->Add<Updater>()->next = [&] {
    scheduler.NextFrame(Note("next"));
    scheduler.NextFrame(2, Note("second"));
    // A delay of 0 runs within the same frame. The item it adds for the next frame therefore falls
    // due together with "next", one frame before "second".
    scheduler.NextFrame(0, [&] {
      scheduler.NextFrame(Note("nested next"));
      scheduler.Schudle(Note("nested at once"), 0);
    });
  };
  StepFrames();
  EXPECT_THAT(std::exchange(notes, {}), ElementsAre("nested at once"));
  StepFrames();
  EXPECT_THAT(std::exchange(notes, {}), ElementsAre("next", "nested next"));
  StepFrames();
  EXPECT_THAT(notes, ElementsAre("second"));
}

TEST_F(SchedulerTest, TheFirstRequestOfAKeyWinsAndHoldsItWhileItRuns) {
  // Key 1 stays taken until this callback has returned, so "sooner" and "from inside" are both
  // dropped. The text "1" and the frame items have keys of their own and are not blocked.
  scheduler.CallOnce(
      1, [&] { notes.push_back("first"), scheduler.CallOnce(1, Note("from inside"), 0); }, 0.5f);
  scheduler.CallOnce(1, Note("sooner"), 0);
  scheduler.CallOnce("1", Note("text key"), 0);
  scheduler.NextFrameCallOnce(1, Note("frame key"));
  StepSeconds(1);
  scheduler.CallOnce(1, Note("afterwards"), 0);
  StepFrames();
  EXPECT_THAT(notes, ElementsAre("text key", "frame key", "first", "afterwards"));
}

TEST_F(SchedulerTest, ACancelledItemFreesItsKeyOnlyOnce) {
  Counter counter;
  const CallOnceKey key = CallOnceKey::Unique();
  scheduler.NextFrameCallOnce(key, 15, Bind(&counter, &Counter::Bump));
  // Removal frees the key, so the second request is accepted. Were the removed item to free it
  // again when its 15 frames are up, the request with 0 frames below would get through.
  scheduler.RemoveNextFrame(Bind(&counter, &Counter::Bump));
  scheduler.NextFrameCallOnce(key, 15, Bind(&counter, &Counter::Bump));
  StepFrames(15);
  scheduler.NextFrameCallOnce(key, 0, Note("the key is still held"));
  EXPECT_EQ(counter.count, 0);
  StepFrames(30);
  EXPECT_EQ(counter.count, 1);
  EXPECT_TRUE(notes.empty());
}

TEST_F(SchedulerTest, WorkGoesWithItsOwnerButADeadOwnerIsNoOwner) {
  const Handle<Node> owner = Node::Create("Owner");
  scheduler.CallOnce(1, Note("owned"), 0.1f, owner);
  scheduler.LoopSchudle([] { return false; }, owner, 0.1f, false, Note("loop finished"));
  owner->Destroy();
  StepFrames();
  // Key 1 is free again because the owned item went with its owner. A handle that is already dead
  // counts as no owner, so this one runs.
  scheduler.CallOnce(1, Note("ownerless"), 0.1f, owner);
  StepSeconds(1);
  EXPECT_THAT(notes, ElementsAre("ownerless"));
}

TEST_F(SchedulerTest, ALoopDiscardsExcessTimeAndFinishesOnce) {
  Schudler list({});
  std::vector<int> ticksOfCalls;
  const auto threeTimes = [&](float, int count) { return ticksOfCalls.push_back(list.PassFrme()), count < 3; };
  list.LoopSchudle(threeTimes, 1).FinishCallback(Note("finished"));
  // Four steps of 0.3 make 1.2 seconds, and the 0.2 beyond the interval is dropped, so the next
  // call is at step 8. Carrying it over would bring that call to step 7, at 2.1 seconds.
  for (int i = 0; i < 20; ++i) list.Tick(0.3f);
  EXPECT_THAT(ticksOfCalls, ElementsAre(4, 8, 12));
  EXPECT_THAT(notes, ElementsAre("finished"));
}

TEST_F(SchedulerTest, LoopsAreFoundByObjectAndMethod) {
  Counter counter;
  Counter other;
  scheduler.LoopSchudle({&counter, &Counter::Tick}, 0.25f).Immediately();
  scheduler.StopLoopSchudle({&counter, &Counter::Tick});
  // The same method on another object is a different loop, so this removes nothing.
  scheduler.RemoveLoopSchudle({&other, &Counter::Tick});
  scheduler.ClearnAll();
  StepSeconds(1);
  EXPECT_EQ(counter.count, 1) << "only the call that was already due";

  scheduler.ContinueLoopSchudle({&counter, &Counter::Tick});
  scheduler.SetTimeScale({&counter, &Counter::Tick}, 0.5f);
  // At half speed 0.7 seconds count as 0.35, enough for one interval of 0.25 but not for two.
  StepSeconds(0.7f);
  EXPECT_EQ(counter.count, 2);
  scheduler.RemoveLoopSchudle({&counter, &Counter::Tick});
  EXPECT_FALSE(scheduler.HasLoopSchudle({&counter, &Counter::Tick}));
}

TEST_F(SchedulerTest, AFailureIsAWarningAndTheTickGoesOn) {
  // A loop that throws does not count as finished, so its finish callback stays silent, while the
  // item after it still runs.
  scheduler.PerFrame([]() -> bool { throw std::runtime_error("broken loop"); }).FinishCallback(Note("finished"));
  scheduler.Schudle(Note("after"), 0);
  StepFrames(3);
  ExpectFailureLogged("broken loop");
  EXPECT_THAT(notes, ElementsAre("after"));
}

}  // namespace
