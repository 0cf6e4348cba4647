// One attempt at a download task, on a thread of its own: fetches each file into its partial file, from where an
// earlier attempt left off, and moves them all to the save folder once the last is whole.
#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "data/download/download_task.h"

class DownloadWorker {
 public:
  static std::filesystem::path PartialFile(const std::filesystem::path& cachePath, const DownloadTaskItem& item);

  /// Starts at once. Destroying the worker breaks the transfer off, leaves the task's state alone, and joins the
  /// thread.
  DownloadWorker(std::shared_ptr<DownloadTask> task, std::filesystem::path cachePath);

  const std::shared_ptr<DownloadTask>& Task() const { return task_; }
  bool HasEnded() const { return hasEnded_; }
  /// Whether bytes arrived since this was last asked.
  bool TakeReceived() { return received_.exchange(false); }
  /// The indexes of the files completed since this was last asked.
  std::vector<std::size_t> TakeFinishedItems();

 private:
  void Run(const std::stop_token& stop);
  /// Answers the size of the file.
  std::int64_t FetchItem(std::size_t index, DownloadTaskItem item, std::int64_t room, const std::stop_token& stop);
  void MoveToSaveDir(const DownloadRecord& record) const;
  bool ShouldEnd(const std::stop_token& stop) const;

  const std::shared_ptr<DownloadTask> task_;
  const std::filesystem::path cachePath_;
  const DownloadLimits limits_;
  std::atomic<bool> hasEnded_ = false;
  std::atomic<bool> received_ = false;
  std::mutex finishedMutex_;
  std::vector<std::size_t> finishedItems_;
  /// Last, so that it starts after and is joined before everything that it uses.
  std::jthread thread_;
};
