// Fetches files over HTTP and survives interruptions: partial files are resumed, failures are retried, and unfinished
// tasks are listed in a file that outlives the process. Main thread only; so are all callbacks.
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/download/download_task.h"

class DownloadWorker;

class HttpDownloader {
 public:
  using TaskRef = std::shared_ptr<DownloadTask>;

  static constexpr int kMaxRetries = 3;

  /// Loads the tasks of an earlier run. They wait for ContiuneTask().
  HttpDownloader(std::filesystem::path cachePath, int maxWorkTaskCount);
  /// Breaks off the running transfers, which the next run can continue.
  ~HttpDownloader();

  /// Queues a task, which the next tick starts. Without `fileName`, the file is named after its address.
  TaskRef Download(const std::string& url, const std::string& saveDir, const std::string& fileName = {});
  TaskRef Download(const std::vector<std::string>& urls, const std::string& saveDir);

  /// The tick: starts waiting tasks, deals with those that have ended, and writes the task list.
  void Update();

  std::vector<std::int64_t> GetNoFinishTask() const;
  /// Queues known tasks again, unless they are queued or running, and answers them.
  std::vector<TaskRef> ContiuneTask();
  std::vector<TaskRef> ContiuneTask(const std::vector<std::int64_t>& ids);

  /// Cancels and forgets every task, and empties the cache.
  void CleranTask();
  void ClearnCache();
  /// Writes the task list now, or with `canDealy` at the next tick.
  void SaveTask(bool canDealy);

  /// Decides on a retry for the tasks that have no rule of their own.
  DownloadTask::RetryRule defaultFialHander = [](DownloadTask& task) { return task.RetryTimes < kMaxRetries; };
  /// What each new task, and each task of an earlier run, may bring until its owner says otherwise.
  DownloadLimits defaultLimits;

 private:
  void LoadTasks();
  static void MarkFinished(std::map<std::int64_t, DownloadRecord>& saved, std::string_view lines);
  /// Appends the lines of files completed since the last tick.
  void SaveFinished(std::string_view lines);
  TaskRef AddTask(std::vector<DownloadTaskItem> items, const std::string& saveDir);
  void Enqueue(const TaskRef& task);
  bool IsRunning(const TaskRef& task) const;
  void DeliverTask();
  void TaskStateCheck();
  /// Deals with a task that is neither queued nor running any more, by its state.
  void Settle(const TaskRef& task);
  void DoTaskFinish(const TaskRef& task);
  void DoTaskError(const TaskRef& task);
  void DoTaskCancel(const TaskRef& task);

  std::filesystem::path cachePath_;
  int maxWorkTaskCount_;
  std::map<std::int64_t, TaskRef> tasks_;
  std::deque<TaskRef> waitTasks_;
  std::vector<std::unique_ptr<DownloadWorker>> workers_;
  bool needSaveTask_ = false;
};
