/*
 * Runs the downloader on its own cache folder and logs a failure before answering whether to
 * retry.
 */
#include "data/download/download_manager.h"

#include "framework/config/folder_layout.h"
#include "framework/config/logger.h"

namespace {
constexpr int kMaxRunningTasks = 5;
}

DownloadManager::DownloadManager() : HttpDownloader(CFDefine::CacheDir() + "Download/", kMaxRunningTasks) {
  defaultFialHander = OnDownloadError;
}

bool DownloadManager::OnDownloadError(DownloadTask& task) {
  CLoger::Log("DownloadError -->" + CLoger::Escape(task.ErrorInfo()));
  // The count rises after a yes, so 0, 1 and 2 pass.
  return task.RetryTimes < kMaxRetries;
}
