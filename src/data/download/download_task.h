// One job of the downloader: a list of files that arrive in one folder together.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "core/callback.h"
#include "core/time/date_time.h"

/// What one task may bring. Past either limit the task is refused, its partial files are deleted, and it is not tried
/// again: the server would only send the same.
struct DownloadLimits {
  std::int64_t fileBytes = 32 << 20;
  /// All its files together: what the task may take of the disk.
  std::int64_t taskBytes = 256 << 20;
};

/// The task list file stores these numbers.
enum class DownloadState { None = 0, Waiting = 1, Working = 2, Finish = 3, Stop = 4, Error = 5, Cancel = 6 };

struct DownloadTaskItem {
  std::string url;
  std::string fileName;
  bool isFinish = false;       ///< The partial file is whole.
  std::int64_t TotalSize = 0;  ///< Bytes; known once the transfer has started.
  std::int64_t Download = 0;   ///< Bytes held so far.

  float Progress() const;

  void VisitFields(auto&& visit) {
    visit("url", url);
    visit("fileName", fileName);
    visit("isFinish", isFinish);
  }
};

/// What outlives the process of a task.
struct DownloadRecord {
  std::vector<DownloadTaskItem> contents;
  DownloadState state = DownloadState::None;
  std::int64_t Id = 0;
  std::string SaveDir;

  void VisitFields(auto&& visit) {
    visit("contents", contents);
    visit("state", state);
    visit("Id", Id);
    visit("SaveDir", SaveDir);
  }
};

/// Its methods are safe while a worker runs; its public fields belong to the main thread.
class DownloadTask {
 public:
  using RetryRule = std::function<bool(DownloadTask&)>;

  explicit DownloadTask(DownloadRecord record) : record_(std::move(record)) {}

  /// A copy of the task as it stands.
  DownloadRecord Record() const;
  std::int64_t Id() const { return record_.Id; }
  const std::string& SaveDir() const { return record_.SaveDir; }
  DownloadState State() const;
  bool IsFinish() const { return State() == DownloadState::Finish; }
  std::string ErrorInfo() const;
  /// Whether the last attempt failed on a limit.
  bool IsRefused() const;

  std::int64_t TotalSize() const;
  std::int64_t Download() const;
  /// From 0 to 1; every file weighs the same.
  float Progress() const;

  // None of these changes a finished task.
  void Stop() { ChangeState(DownloadState::Stop); }
  void Cancel() { ChangeState(DownloadState::Cancel); }
  void Error(std::string errorInfo);

  /// At every tick while the task runs.
  Callback<DownloadTask&> onUpdate;
  Callback<DownloadTask&> onFinish;
  /// Whether to try again after a failure. When empty, the downloader's rule decides.
  RetryRule onFail;
  /// Read when the task starts.
  DownloadLimits limits;
  int RetryTimes = 0;
  /// When the task started, or the last tick that found more bytes.
  DateTime LastReceiveTime;

 private:
  friend class DownloadWorker;
  friend class HttpDownloader;

  void ChangeState(DownloadState state);
  /// The worker's last word, which counts only if nobody has stopped or cancelled the task meanwhile.
  void EndWork(DownloadState outcome, std::string errorInfo = {}, bool isRefused = false);
  void SetItem(std::size_t index, const DownloadTaskItem& item);

  mutable std::mutex mutex_;
  DownloadRecord record_;
  std::string errorInfo_;
  bool isRefused_ = false;
};
