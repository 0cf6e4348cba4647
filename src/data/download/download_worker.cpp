#include "data/download/download_worker.h"

#include <fstream>

#include "data/codec/encrypt_helper.h"
#include "data/files/file_helper.h"
#include "platform/net/http.h"

namespace fs = std::filesystem;

fs::path DownloadWorker::PartialFile(const fs::path& cachePath, const DownloadTaskItem& item) {
  return cachePath / EncryptHelper::MD5String(item.url);
}

DownloadWorker::DownloadWorker(std::shared_ptr<DownloadTask> task, fs::path cachePath)
    : task_(std::move(task)), cachePath_(std::move(cachePath)), thread_([this](std::stop_token stop) { Run(stop); }) {}

void DownloadWorker::Run(const std::stop_token& stop) {
  try {
    const DownloadRecord record = task_->Record();
    for (std::size_t index = 0; index < record.contents.size() && !ShouldEnd(stop); ++index) {
      FetchItem(index, record.contents[index], stop);
    }
    if (!ShouldEnd(stop)) {
      MoveToSaveDir(record);
      task_->EndWork(DownloadState::Finish);
    }
  } catch (const std::exception& error) {
    if (!stop.stop_requested()) task_->EndWork(DownloadState::Error, error.what());
  }
  hasEnded_ = true;
}

void DownloadWorker::FetchItem(std::size_t index, DownloadTaskItem item, const std::stop_token& stop) {
  if (!FileHelper::IsPlainName(item.fileName)) throw std::invalid_argument("Not a file name: " + item.fileName);
  const fs::path partial = PartialFile(cachePath_, item);
  const std::int64_t held = fs::exists(partial) ? FileHelper::GetFileSize(partial) : 0;
  if (held > 0 && item.isFinish) {
    item.TotalSize = item.Download = held;
    return task_->SetItem(index, item);
  }
  item.isFinish = false;
  task_->SetItem(index, item);

  // The last byte is fetched again, so that the range is valid even when the partial file is already whole.
  HttpRequest request{.url = item.url};
  if (held > 0) request.rangeStart = held - 1;

  std::ofstream file;
  HttpReceiver receiver;
  receiver.onStart = [&](int status, std::optional<std::int64_t> length) {
    // A server that ignores the range sends the file from its start.
    item.Download = status == HttpResponse::kPartialContent ? request.rangeStart.value_or(0) : 0;
    item.TotalSize = length ? item.Download + *length : 0;
    task_->SetItem(index, item);
    file.open(partial, std::ios::binary | std::ios::app);
    fs::resize_file(partial, item.Download);
  };
  receiver.onData = [&](std::string_view bytes) {
    if (!(file << bytes << std::flush)) throw std::runtime_error("Cannot write " + partial.string());
    item.Download += std::ssize(bytes);
    task_->SetItem(index, item);
    received_ = true;
  };
  const HttpResponse response = Http::Stream(request, receiver, [&] { return ShouldEnd(stop); });
  if (!response.Succeeded()) throw std::runtime_error(response.error);

  item.isFinish = true;
  item.TotalSize = item.Download;
  task_->SetItem(index, item);
  itemFinished_ = true;
}

// The partial files go last, so that a failure half way leaves the retry nothing to fetch again.
void DownloadWorker::MoveToSaveDir(const DownloadRecord& record) const {
  for (const DownloadTaskItem& item : record.contents) {
    FileHelper::WriteAllBytes(fs::path(record.SaveDir) / item.fileName,
                              FileHelper::ReadAllBytes(PartialFile(cachePath_, item)));
  }
  for (const DownloadTaskItem& item : record.contents) fs::remove(PartialFile(cachePath_, item));
}

bool DownloadWorker::ShouldEnd(const std::stop_token& stop) const {
  return stop.stop_requested() || task_->State() != DownloadState::Working;
}
