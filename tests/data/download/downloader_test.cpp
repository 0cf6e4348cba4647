/*
 * Drives the HTTP downloader frame by frame against a local server. A test queues tasks, calls
 * Update until they are over, and then looks at the requests the server saw, the saved files and
 * the cache folder. The cache holds partial files and the list of unfinished tasks, which is how a
 * new downloader over the same folder takes up the work of the last. File writes are handed to
 * DiskWriter, so they have to be waited for before a file is read.
 */
#include <atomic>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "data/codec/encrypt_helper.h"
#include "data/download/http_downloader.h"
#include "data/files/file_helper.h"
#include "data/network_test.h"
#include "platform/device/files_writer.h"

namespace {

/// The file once the writes handed over so far are done.
std::string ReadAllBytes(const std::filesystem::path& file) {
  DiskWriter::WaitForAll();
  return FileHelper::ReadAllBytes(file);
}

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class DownloaderTest : public NetworkTest {
 protected:
  DownloaderTest() {
    // Running numbers make the text differ from place to place, so a piece joined at the wrong
    // offset shows. The loop ends at exactly 50,000 bytes.
    for (int number = 0; body_.size() < 50'000; ++number) body_ += std::to_string(number);
    server_.Serve("/a", {.body = body_});
    server_.Serve("/silent", {.hangs = true});
  }

  // Tasks move on only in Update, so it is called on each round of the wait.
  void TickUntil(const std::function<bool()>& isDone) {
    RunUntil(isDone, [this] { downloader_->Update(); });
  }

  /// Until the task has finished or was given up.
  void Complete(const HttpDownloader::TaskRef& task) {
    // The downloader drops its reference when it is through with a task. The caller must hold
    // exactly one; a second copy would keep this waiting.
    TickUntil([&] { return task.use_count() == 1; });
  }

  // A partial file is named by the digest of its full address, query included.
  fs::path PartialOf(const std::string& path) const { return cache_ / EncryptHelper::MD5String(server_.Url(path)); }

  std::string body_;
  const fs::path cache_ = DataFolder() / "cache";
  const fs::path saved_ = DataFolder() / "saved";
  // Optional so that a test can replace it to play the next run. The 2 is the number of tasks that
  // work at the same time.
  std::optional<HttpDownloader> downloader_{std::in_place, cache_, 2};
};

TEST_F(DownloaderTest, ACutTransferIsResumedWhetherOrNotTheServerKnowsRanges) {
  for (const bool ignoresRange : {false, true}) {
    const std::string name = ignoresRange ? "plain" : "ranged";
    // Shared, since the handler is stored and outlives this statement, and atomic, so that
    // counting holds on whichever thread it runs.
    auto requests = std::make_shared<std::atomic<int>>();
    server_.Handle("/" + name, [body = body_, ignoresRange, requests](const TestServer::Request&) {
      TestServer::Reply reply{.body = body, .ignoresRange = ignoresRange};
      // Only the first reply is cut; the second request gets the rest, or the full body if ranges
      // are ignored.
      if (++*requests == 1) reply.cutAfter = 1000;
      return reply;
    });
    FileHelper::WriteAllBytes(saved_ / name, "the old file");
    int finished = 0;
    // The query is not part of the saved name.
    const auto task = downloader_->Download(server_.Url("/" + name + "?v=2"), saved_);
    task->onFinish = [&](DownloadTask&) { ++finished; };
    Complete(task);

    EXPECT_EQ(finished, 1);
    EXPECT_EQ(task->Progress(), 1);
    EXPECT_EQ(task->TotalSize(), std::ssize(body_));
    // With 1000 bytes held, the request starts at offset 999, so one byte comes twice and must not
    // be written twice. A server that ignores the range sends all from offset 0, which must
    // replace the partial file.
    EXPECT_THAT(RangesAskedOf("/" + name), ElementsAre("", "bytes=999-"));
    EXPECT_TRUE(ReadAllBytes(saved_ / name) == body_);
  }
}

TEST_F(DownloaderTest, AfterFourFailuresATaskIsDroppedAndDeliversNothing) {
  const auto task = downloader_->Download({server_.Url("/a"), server_.Url("/missing")}, saved_);
  task->onFinish = [](DownloadTask&) { ADD_FAILURE(); };
  Complete(task);
  EXPECT_THAT(task->ErrorInfo(), testing::HasSubstr("404"));
  EXPECT_THAT(RangesAskedOf("/a"), SizeIs(1));
  EXPECT_THAT(RangesAskedOf("/missing"), SizeIs(4));
  // The first file did arrive, but a task delivers its files together or not at all.
  EXPECT_FALSE(fs::exists(saved_));
  EXPECT_FALSE(fs::exists(PartialOf("/a")));
}

TEST_F(DownloaderTest, ATaskOverALimitIsRefusedAtOnceAndLeavesNothing) {
  AppConfigs::I().logLevel = LogLevel::Warning;
  server_.Serve("/b", {.body = body_});
  server_.Serve("/unstated", {.body = body_, .repeats = 1000, .isChunked = true});
  const std::map<std::string, std::pair<std::vector<std::string>, DownloadLimits>> cases = {
      {"a stated length over the file's limit", {{"/a"}, {.fileBytes = 1000}}},
      {"files that together pass the task's limit", {{"/a", "/b"}, {.taskBytes = 60'000}}},
      {"a long body without a stated length", {{"/unstated"}, {.fileBytes = 100'000}}},
  };
  for (const auto& [name, files] : cases) {
    std::vector<std::string> urls;
    for (const std::string& path : files.first) urls.push_back(server_.Url(path + "?" + std::to_string(urls.size())));
    const auto task = downloader_->Download(urls, saved_);
    // Set before Complete makes the first Update, so the limits are in place when the transfer
    // starts.
    task->limits = files.second;
    task->onFinish = [](DownloadTask&) { ADD_FAILURE(); };
    Complete(task);
    EXPECT_TRUE(task->IsRefused()) << name;
    EXPECT_THAT(TakeFailures(), ElementsAre(testing::HasSubstr("Refused a download"))) << name;
    EXPECT_FALSE(fs::exists(saved_)) << name;
    EXPECT_TRUE(fs::is_empty(cache_) || ReadAllBytes(cache_ / "downlaodTask.Json") == "{}") << name;
  }
  // One request for each single-file case and two for the pair.
  EXPECT_THAT(server_.Requests(), SizeIs(4)) << "none is tried again";
}

TEST_F(DownloaderTest, ANameCannotLeadOutOfTheSaveFolder) {
  // The name comes from the end of the address or from the third argument, and both ways are
  // tried.
  for (const auto& [path, name] : {std::pair{"/a/", ""}, {"/a/..", ""}, {"/a", "."}, {"/a", "../out"}}) {
    const auto task = downloader_->Download(server_.Url(path), saved_, name);
    Complete(task);
    EXPECT_EQ(task->State(), DownloadState::Error) << path << ' ' << name;
  }
  EXPECT_THAT(server_.Requests(), IsEmpty());
}

TEST_F(DownloaderTest, TheNextRunContinuesWithTheFirstUnfinishedFile) {
  const auto id = downloader_->Download({server_.Url("/a"), server_.Url("/silent")}, saved_)->Id();
  TickUntil([&] { return !RangesAskedOf("/silent").empty(); });
  downloader_->Update();
  // emplace destroys the old downloader before it builds the new one, so the two never use the
  // cache folder together.
  downloader_.emplace(cache_, 2);
  EXPECT_EQ(ReadAllBytes(cache_ / "downlaodTask.Json"),
            fmt::format(R"({{"{0}":{{"contents":[{{"url":"{1}/a","fileName":"a","isFinish":true}},)"
                        R"({{"url":"{1}/silent","fileName":"silent","isFinish":false}}],)"
                        R"("state":2,"Id":{0},"SaveDir":"{2}"}}}})",
                        id, server_.Url(), saved_.string()));
  EXPECT_THAT(downloader_->GetNoFinishTask(), ElementsAre(id));

  server_.Serve("/silent", {.body = "at last"});
  const auto task = downloader_->ContiuneTask().at(0);
  // Asking again, before and after the task has started, must not start it twice; the count of two
  // for /silent is one request in each run.
  downloader_->ContiuneTask();
  downloader_->Update();
  downloader_->ContiuneTask();
  Complete(task);
  EXPECT_THAT(RangesAskedOf("/a"), SizeIs(1));
  EXPECT_THAT(RangesAskedOf("/silent"), SizeIs(2));
  EXPECT_EQ(ReadAllBytes(saved_ / "silent"), "at last");
  EXPECT_EQ(ReadAllBytes(cache_ / "downlaodTask.Json"), "{}");
}

TEST_F(DownloaderTest, QueuedTasksWaitTheirTurnAndMayBeStoppedOrCancelledMeanwhile) {
  std::vector<HttpDownloader::TaskRef> tasks;
  // The two silent tasks fill both places, so the other three have to wait.
  for (const char* path : {"/silent?1", "/silent?2", "/a?stopped", "/a?cancelled", "/a"}) {
    tasks.push_back(downloader_->Download(server_.Url(path), saved_));
  }
  downloader_->Update();
  EXPECT_EQ(tasks[1]->State(), DownloadState::Working);
  EXPECT_EQ(tasks[2]->State(), DownloadState::Waiting);

  tasks[2]->Stop();
  tasks[3]->Cancel();
  // Frees a place, which must pass over the stopped and the cancelled task and go to the last one.
  tasks[0]->Cancel();
  Complete(tasks[4]);
  // Three tasks share this path and differ in the query, so a single request shows that neither of
  // the other two ran.
  EXPECT_THAT(RangesAskedOf("/a"), SizeIs(1));
  // A stopped task still counts as unfinished, a cancelled one is forgotten.
  EXPECT_THAT(downloader_->GetNoFinishTask(), ElementsAre(tasks[1]->Id(), tasks[2]->Id()));

  downloader_->CleranTask();
  EXPECT_THAT(downloader_->GetNoFinishTask(), IsEmpty());
  DiskWriter::WaitForAll();
  EXPECT_TRUE(fs::is_empty(cache_));
}

TEST_F(DownloaderTest, ADamagedTaskListIsLoggedAndForgotten) {
  FileHelper::WriteAllBytes(cache_ / "downlaodTask.Json", R"({"1":{"contents":[)");
  // The list is read on construction; text cut short costs one logged failure and the tasks in it,
  // not the start.
  downloader_.emplace(cache_, 2);
  EXPECT_THAT(TakeFailures(), SizeIs(1));
  EXPECT_THAT(downloader_->GetNoFinishTask(), IsEmpty());
}

}  // namespace
