/*
 * Hands jobs to DiskWriter, which runs them in order on its own thread and keeps the reply that
 * each returns until the main thread calls Poll or Finish. EndRun waits for jobs but discards
 * replies, and it closes each test so that nothing passes into the next.
 */
#include "platform/device/files_writer.h"

#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "core/run_state.h"
#include "platform/device/files.h"
#include "platform/device/temporary_folder.h"

namespace {

TEST(DiskWriterTest, WorkRunsOffTheMainThreadInOrderAndAnswersAtTheNextPoll) {
  const TemporaryFolder folder;
  std::vector<int> ran;  // Touched by the writer only, until it is waited for.
  std::vector<int> answered;
  const Files::SyncCount before = Files::CountSyncs();
  for (int job = 0; job < 3; ++job) {
    // `job` is captured by value because the loop may have moved on, or ended, before the writer
    // gets to it.
    DiskWriter::Hand([&, job]() -> DiskWriter::Reply {
      EXPECT_TRUE(DiskWriter::IsWriterThread());
      EXPECT_FALSE(Files::WriteDurably(folder.Path() / "file", std::to_string(job)));
      ran.push_back(job);
      return [&answered, job] { answered.push_back(job); };
    });
  }
  EXPECT_FALSE(DiskWriter::IsWriterThread());
  DiskWriter::WaitForAll();
  EXPECT_EQ(ran, (std::vector{0, 1, 2}));
  EXPECT_EQ(Files::Read(folder.Path() / "file"), "2");
  EXPECT_TRUE(answered.empty()) << "answers wait for the main thread";
  EXPECT_EQ(Files::CountSyncs().all - before.all, 6) << "the file and its folder, for each write";
  EXPECT_EQ(Files::CountSyncs().onMainThread, before.onMainThread);

  DiskWriter::Poll();
  EXPECT_EQ(answered, (std::vector{0, 1, 2}));
  EndRun();
}

TEST(DiskWriterTest, TheEndOfARunWaitsForItsWorkAndDropsItsAnswers) {
  bool isWritten = false;
  bool isAnswered = false;
  DiskWriter::Hand([&]() -> DiskWriter::Reply {
    // Long enough that EndRun is called while the job is still unfinished.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    isWritten = true;
    return [&] { isAnswered = true; };
  });
  EndRun();
  EXPECT_TRUE(isWritten);
  // Would deliver the answer if EndRun had kept it.
  DiskWriter::Poll();
  EXPECT_FALSE(isAnswered) << "the answer belonged to the run that ended";
  EndRun();
}

TEST(DiskWriterTest, FinishRunsTheWorkThatAnswersHandOver) {
  std::vector<int> answered;
  DiskWriter::Hand([&]() -> DiskWriter::Reply {
    return [&] {
      answered.push_back(1);
      // Handed over from inside an answer, so Finish has to look for new work after it has
      // delivered replies.
      DiskWriter::Hand([&]() -> DiskWriter::Reply { return [&] { answered.push_back(2); }; });
    };
  });
  DiskWriter::Finish();
  EXPECT_EQ(answered, (std::vector{1, 2}));
  EndRun();
}

}  // namespace
