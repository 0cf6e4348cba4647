// The game's one downloader, ticked every frame.
#pragma once

#include "data/download/http_downloader.h"
#include "framework/services/service.h"

class DownloadManager : public SingleObject<DownloadManager>, public HttpDownloader {
 public:
  DownloadManager();

  void ClearnTask() { CleranTask(); }

 protected:
  // Queued tasks start and ended ones are settled only in this tick, so callbacks wait for it as
  // well.
  void OnUpdate() override { Update(); }

 private:
  static bool OnDownloadError(DownloadTask& task);
};
