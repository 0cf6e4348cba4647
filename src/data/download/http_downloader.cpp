#include "data/download/http_downloader.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/helpers/fun_helper.h"
#include "core/helpers/string_helper.h"
#include "core/objects/unique_id.h"
#include "data/codec/json.h"
#include "data/download/download_worker.h"
#include "data/files/file_helper.h"
#include "framework/config/logger.h"
#include "platform/device/files_writer.h"
#include "platform/scene/log.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTaskListFile = "downlaodTask.Json";
/// The files completed since the task list was last written, one "task-id index" line each, so that a long task costs
/// one short append per file rather than a rewrite of the whole list.
constexpr std::string_view kFinishedFile = "downlaodTask.done";
/// Far beyond the lists that downloads write, of some hundred bytes a file: larger ones are damage, and are not read.
constexpr std::uintmax_t kMostTaskFileBytes = 1 << 20;

/// A file of the tasks, which must not cost more than any list of downloads. Throws.
std::string ReadTaskFile(const fs::path& file) {
  if (fs::file_size(file) > kMostTaskFileBytes)
    throw std::runtime_error(file.string() + " is larger than any download list");
  return FileHelper::ReadAllBytes(file);
}

using TaskList = std::map<std::int64_t, DownloadRecord>;

DownloadTaskItem ItemFor(const std::string& url, const std::string& fileName = {}) {
  return {.url = url, .fileName = fileName.empty() ? StringHelper::GetUrlFileName(url) : fileName};
}

}  // namespace

HttpDownloader::HttpDownloader(fs::path cachePath, int maxWorkTaskCount)
    : cachePath_(std::move(cachePath)), maxWorkTaskCount_(maxWorkTaskCount) {
  Log::Protect(kTaskListFile, [this] { LoadTasks(); });
}

HttpDownloader::~HttpDownloader() = default;

void HttpDownloader::LoadTasks() {
  fs::create_directories(cachePath_);
  if (!fs::exists(cachePath_ / kTaskListFile)) return;
  needSaveTask_ = true;
  TaskList saved;
  JsonHelper::PopulateObject(ReadTaskFile(cachePath_ / kTaskListFile), saved);
  const bool hasFinished = fs::exists(cachePath_ / kFinishedFile);
  if (hasFinished) MarkFinished(saved, ReadTaskFile(cachePath_ / kFinishedFile));
  for (auto& [id, record] : saved) {
    if (record.state == DownloadState::Cancel || record.state == DownloadState::Finish) continue;
    const auto task = std::make_shared<DownloadTask>(std::move(record));
    task->limits = defaultLimits;
    tasks_[task->Id()] = task;
  }
  if (hasFinished) SaveTask(false);
}

void HttpDownloader::MarkFinished(std::map<std::int64_t, DownloadRecord>& saved, std::string_view lines) {
  for (const std::string& line : StringHelper::Split(lines, '\n')) {
    const std::vector<std::string> fields = StringHelper::Split(line, ' ');
    if (fields.size() != 2) continue;  // The last line of a run that was killed may be cut short.
    const auto task = saved.find(StringHelper::ToLong(fields[0]));
    const auto index = static_cast<std::size_t>(StringHelper::ToLong(fields[1]));
    if (task != saved.end() && index < task->second.contents.size()) task->second.contents[index].isFinish = true;
  }
}

void HttpDownloader::SaveTask(bool canDealy) {
  needSaveTask_ = canDealy;
  if (canDealy) return;
  TaskList list;
  for (const auto& [id, task] : tasks_) list[id] = task->Record();
  // The writer keeps the order of the list and the appends that follow it.
  DiskWriter::Hand([folder = cachePath_, text = JsonHelper::ToJson(list)]() -> DiskWriter::Reply {
    Log::Protect(kTaskListFile, [&] {
      FileHelper::WriteAllBytes(folder / kTaskListFile, text);
      fs::remove(folder / kFinishedFile);
    });
    return {};
  });
}

void HttpDownloader::SaveFinished(std::string_view lines) {
  if (lines.empty() || needSaveTask_) return;  // A whole list is written this tick anyway.
  DiskWriter::Hand([file = cachePath_ / kFinishedFile, lines = std::string(lines)]() -> DiskWriter::Reply {
    Log::Protect(kFinishedFile, [&] { FileHelper::AppendBytes(file, lines); });
    return {};
  });
}

HttpDownloader::TaskRef HttpDownloader::Download(const std::string& url, const std::string& saveDir,
                                                 const std::string& fileName) {
  return AddTask({ItemFor(url, fileName)}, saveDir);
}

HttpDownloader::TaskRef HttpDownloader::Download(const std::vector<std::string>& urls, const std::string& saveDir) {
  std::vector<DownloadTaskItem> items;
  for (const std::string& url : urls) items.push_back(ItemFor(url));
  return AddTask(std::move(items), saveDir);
}

HttpDownloader::TaskRef HttpDownloader::AddTask(std::vector<DownloadTaskItem> items, const std::string& saveDir) {
  auto task = std::make_shared<DownloadTask>(
      DownloadRecord{.contents = std::move(items), .Id = IdGenerater::GetUniqueId(), .SaveDir = saveDir});
  task->limits = defaultLimits;
  tasks_[task->Id()] = task;
  Enqueue(task);
  return task;
}

void HttpDownloader::Enqueue(const TaskRef& task) {
  const bool isRunning = IsRunning(task);
  if (isRunning && task->State() == DownloadState::Working) return;
  task->ChangeState(DownloadState::Waiting);
  // Two workers must never share a partial file: a task whose worker is still winding down is queued when that ends.
  if (!isRunning && std::ranges::count(waitTasks_, task) == 0) waitTasks_.push_back(task);
}

bool HttpDownloader::IsRunning(const TaskRef& task) const {
  return std::ranges::any_of(workers_, [&](const auto& worker) { return worker->Task() == task; });
}

void HttpDownloader::Update() {
  DeliverTask();
  TaskStateCheck();
  std::string finished;
  // By index, as a callback may drop every task.
  for (std::size_t index = 0; index < workers_.size(); ++index) {
    const TaskRef task = workers_[index]->Task();
    if (workers_[index]->TakeReceived()) task->LastReceiveTime = DateTime::Now();
    for (const std::size_t item : workers_[index]->TakeFinishedItems())
      finished += fmt::format("{} {}\n", task->Id(), item);
    FunHelper::SafeInvoke(task->onUpdate, *task);
  }
  SaveFinished(finished);
  if (needSaveTask_) SaveTask(false);
}

void HttpDownloader::DeliverTask() {
  while (!waitTasks_.empty() && std::ssize(workers_) < maxWorkTaskCount_) {
    const TaskRef task = std::move(waitTasks_.front());
    waitTasks_.pop_front();
    needSaveTask_ = true;
    if (task->State() != DownloadState::Waiting) {
      Settle(task);
      continue;
    }
    task->ChangeState(DownloadState::Working);
    task->LastReceiveTime = DateTime::Now();
    workers_.push_back(std::make_unique<DownloadWorker>(task, cachePath_));
  }
}

void HttpDownloader::TaskStateCheck() {
  // One at a time, as settling a task runs callbacks that may change the list.
  const auto findEnded = [this] { return std::ranges::find_if(workers_, &DownloadWorker::HasEnded); };
  for (auto ended = findEnded(); ended != workers_.end(); ended = findEnded()) {
    const TaskRef task = (*ended)->Task();
    workers_.erase(ended);
    needSaveTask_ = true;
    Settle(task);
  }
}

void HttpDownloader::Settle(const TaskRef& task) {
  switch (task->State()) {
    case DownloadState::Finish:
      return DoTaskFinish(task);
    case DownloadState::Error:
      return DoTaskError(task);
    case DownloadState::Cancel:
      return DoTaskCancel(task);
    case DownloadState::Waiting:
      return Enqueue(task);
    default:
      return;
  }
}

void HttpDownloader::DoTaskFinish(const TaskRef& task) {
  tasks_.erase(task->Id());
  FunHelper::SafeInvoke(task->onFinish, *task);
}

void HttpDownloader::DoTaskError(const TaskRef& task) {
  if (task->IsRefused()) {
    CLoger::LogWarning("Refused a download: " + CLoger::Escape(task->ErrorInfo()));
    return DoTaskCancel(task);
  }
  if (!FunHelper::SafeInvoke(task->onFail ? task->onFail : defaultFialHander, *task)) return DoTaskCancel(task);
  ++task->RetryTimes;
  Enqueue(task);
}

void HttpDownloader::DoTaskCancel(const TaskRef& task) {
  tasks_.erase(task->Id());
  // A partial file that cannot be deleted only takes up room.
  std::error_code ignored;
  for (const DownloadTaskItem& item : task->Record().contents) {
    if (!item.url.empty()) fs::remove(DownloadWorker::PartialFile(cachePath_, item), ignored);
  }
}

std::vector<std::int64_t> HttpDownloader::GetNoFinishTask() const {
  std::vector<std::int64_t> ids;
  for (const auto& [id, task] : tasks_) {
    if (!task->IsFinish()) ids.push_back(id);
  }
  return ids;
}

std::vector<HttpDownloader::TaskRef> HttpDownloader::ContiuneTask() { return ContiuneTask(GetNoFinishTask()); }

std::vector<HttpDownloader::TaskRef> HttpDownloader::ContiuneTask(const std::vector<std::int64_t>& ids) {
  std::vector<TaskRef> continued;
  for (const std::int64_t id : ids) {
    const auto found = tasks_.find(id);
    if (found == tasks_.end()) continue;
    Enqueue(found->second);
    continued.push_back(found->second);
  }
  return continued;
}

void HttpDownloader::CleranTask() {
  for (const auto& [id, task] : tasks_) task->Cancel();
  workers_.clear();
  waitTasks_.clear();
  tasks_.clear();
  ClearnCache();
}

void HttpDownloader::ClearnCache() {
  // After the task lists that are on their way to the disk.
  DiskWriter::Hand([folder = cachePath_]() -> DiskWriter::Reply {
    Log::Protect("clearing the download cache", [&] {
      fs::remove_all(folder);
      fs::create_directories(folder);
    });
    return {};
  });
}
