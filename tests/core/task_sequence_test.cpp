/*
 * Checks a chain of tasks in which each task must itself ask for the next one. A task that does
 * not ask, or that throws, leaves the chain standing until ExeTask is called from outside. While
 * the chain is paused, a request is kept back until Continue.
 */
#include "core/tasks/task_sequence.h"

#include <gtest/gtest.h>

namespace {

class TaskSequence : public testing::Test {
 protected:
  /// A task that notes its letter and goes straight on.
  Callback<TaskQuence&> Step(char letter) {
    return [this, letter](TaskQuence& self) {
      ran += letter;
      self.ExeTask();
    };
  }

  TaskQuence chain;
  std::string ran;
};

TEST_F(TaskSequence, PlacesTasksAroundOthers) {
  const auto b = Step('b');
  const int a = chain.AddTask(Step('a'));
  chain.AddTask(b);
  chain.InsertTask(Step('c'));
  // The place is found by the callback b itself, while the task below is placed after the id of a.
  chain.InsertTask(Step('d'), b);
  chain.AddTask(Step('e'), a);
  chain.RemoveTask(chain.AddTask(Step('f')));
  EXPECT_EQ(chain.AddTask(nullptr), TaskQuence::kNoTask);
  EXPECT_THROW(chain.AddTask(Step('g'), 99), std::invalid_argument);
  chain.AddTask([&] { EXPECT_TRUE(chain.TaskIsFinish()); });
  chain.ExeTask(a);
  // The order is c, a, e, d, b; starting at a leaves out c, and the removed f does not run.
  EXPECT_EQ(ran, "aedb");
}

TEST_F(TaskSequence, AFailingTaskStallsTheChain) {
  chain.AddTask([] { throw std::runtime_error("broken"); });
  chain.AddTask(Step('a'));
  chain.ExeTask();
  EXPECT_EQ(ran, "");
  chain.ExeTask();
  // The exception did not leave ExeTask, and the chain had already moved past the broken task, so
  // a second call runs the next one.
  EXPECT_EQ(ran, "a");
}

TEST_F(TaskSequence, ContinueReplaysTheFirstRequestOfEachPause) {
  chain.AddTask([&] {
    chain.Pause();
    chain.ExeTask();
  });
  chain.AddTask(Step('a'));
  const int last = chain.AddTask(Step('b'));
  chain.Pause();
  chain.ExeTask();
  // A request is already waiting, so this one is dropped; had it replaced the first, a would be
  // skipped.
  chain.ExeTask(last);
  chain.Continue();
  // The first task ran but paused the chain again and left its own request, which the second
  // Continue carries out.
  EXPECT_EQ(ran, "");
  chain.Continue();
  EXPECT_EQ(ran, "ab");
}

TEST_F(TaskSequence, NextKeepsASharedChainAliveAndOutlivesAnyOther) {
  auto shared = std::make_shared<TaskQuence>();
  shared->AddTask(Step('a'));
  // The last other owner goes away at the end of this statement, so the callback alone keeps the
  // chain alive.
  const Callback<> next = std::exchange(shared, nullptr)->Next();
  next();
  auto owned = std::make_unique<TaskQuence>();
  owned->AddTask(Step('b'));
  const Callback<> late = std::exchange(owned, nullptr)->Next();
  // Here the chain is already destroyed, and the callback has to notice that and do nothing.
  late();
  EXPECT_EQ(ran, "a");
}

}  // namespace
