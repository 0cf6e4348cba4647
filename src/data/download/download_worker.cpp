#include "data/download/download_worker.h"

#include <fstream>

#include <fmt/format.h>

#include "data/codec/encrypt_helper.h"
#include "data/files/file_helper.h"
#include "platform/net/http.h"

namespace fs = std::filesystem;

fs::path DownloadWorker::PartialFile(const fs::path& cachePath, const DownloadTaskItem& item) {
  return cachePath / EncryptHelper::MD5String(item.url);
}

namespace {

/// A download that broke one of its task's limits.
struct Refusal : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace

DownloadWorker::DownloadWorker(std::shared_ptr<DownloadTask> task, fs::path cachePath)
    : task_(std::move(task)),
      cachePath_(std::move(cachePath)),
      limits_(task_->limits),
      thread_([this](std::stop_token stop) { Run(stop); }) {}

std::vector<std::size_t> DownloadWorker::TakeFinishedItems() {
  const std::scoped_lock lock(finishedMutex_);
  return std::exchange(finishedItems_, {});
}

void DownloadWorker::Run(const std::stop_token& stop) {
  try {
    const DownloadRecord record = task_->Record();
    std::int64_t taken = 0;
    for (std::size_t index = 0; index < record.contents.size() && !ShouldEnd(stop); ++index) {
      taken += FetchItem(index, record.contents[index], limits_.taskBytes - taken, stop);
    }
    if (!ShouldEnd(stop)) {
      MoveToSaveDir(record);
      task_->EndWork(DownloadState::Finish);
    }
  } catch (const Refusal& error) {
    // Here rather than on the main thread, where deleting what may be hundreds of megabytes would stall a frame. The
    // task is not tried again, so nothing of it is kept.
    std::error_code ignored;
    for (const DownloadTaskItem& item : task_->Record().contents) fs::remove(PartialFile(cachePath_, item), ignored);
    if (!stop.stop_requested()) task_->EndWork(DownloadState::Error, error.what(), /*isRefused=*/true);
  } catch (const std::exception& error) {
    if (!stop.stop_requested()) task_->EndWork(DownloadState::Error, error.what());
  }
  hasEnded_ = true;
}

std::int64_t DownloadWorker::FetchItem(std::size_t index, DownloadTaskItem item, std::int64_t room,
                                       const std::stop_token& stop) {
  if (!FileHelper::IsPlainName(item.fileName)) throw std::invalid_argument("Not a file name: " + item.fileName);
  const fs::path partial = PartialFile(cachePath_, item);
  const std::int64_t held = fs::exists(partial) ? FileHelper::GetFileSize(partial) : 0;
  const std::int64_t most = std::min(limits_.fileBytes, room);
  if (held > most) throw Refusal(fmt::format("{} is larger than the {} bytes left to its task", item.url, most));
  if (held > 0 && item.isFinish) {
    item.TotalSize = item.Download = held;
    task_->SetItem(index, item);
    return held;
  }
  item.isFinish = false;
  task_->SetItem(index, item);

  // The last byte is fetched again, so that the range is valid even when the partial file is already whole.
  HttpRequest request{.url = item.url, .maxBodyBytes = most};
  if (held > 0) request.rangeStart = held - 1;

  std::ofstream file;
  bool isOverLimit = false;
  const auto requireRoom = [&](std::int64_t size) {
    if (size <= most) return;
    isOverLimit = true;
    throw std::length_error(fmt::format("The file is larger than the limit of {} bytes", most));
  };
  HttpReceiver receiver;
  receiver.onStart = [&](int status, std::optional<std::int64_t> length) {
    // A server that ignores the range sends the file from its start.
    item.Download = status == HttpResponse::kPartialContent ? request.rangeStart.value_or(0) : 0;
    requireRoom(item.Download + length.value_or(0));
    item.TotalSize = length ? item.Download + *length : 0;
    task_->SetItem(index, item);
    file.open(partial, std::ios::binary | std::ios::app);
    fs::resize_file(partial, item.Download);
  };
  receiver.onData = [&](std::string_view bytes) {
    // The request's own limit counts from the range's start.
    requireRoom(item.Download + std::ssize(bytes));
    if (!(file << bytes << std::flush)) throw std::runtime_error("Cannot write " + partial.string());
    item.Download += std::ssize(bytes);
    task_->SetItem(index, item);
    received_ = true;
  };
  const HttpResponse response = Http::Stream(request, receiver, [&] { return ShouldEnd(stop); });
  if (response.isTooLarge || isOverLimit) throw Refusal(item.url + ": " + response.error);
  if (!response.Succeeded()) throw std::runtime_error(response.error);

  item.isFinish = true;
  item.TotalSize = item.Download;
  task_->SetItem(index, item);
  const std::scoped_lock lock(finishedMutex_);
  finishedItems_.push_back(index);
  return item.Download;
}

// The partial files go last, so that a failure half way leaves the retry nothing to fetch again.
void DownloadWorker::MoveToSaveDir(const DownloadRecord& record) const {
  if (!record.contents.empty()) fs::create_directories(record.SaveDir);
  for (const DownloadTaskItem& item : record.contents) {
    fs::copy_file(PartialFile(cachePath_, item), fs::path(record.SaveDir) / item.fileName,
                  fs::copy_options::overwrite_existing);
  }
  for (const DownloadTaskItem& item : record.contents) fs::remove(PartialFile(cachePath_, item));
}

bool DownloadWorker::ShouldEnd(const std::stop_token& stop) const {
  return stop.stop_requested() || task_->State() != DownloadState::Working;
}
