// Keeps the local asset bundles in step with the asset server. It never replaces a bundle in use: newer files are
// staged, and the launcher moves them in at the next start.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/callback.h"
#include "data/download/download_task.h"
#include "framework/services/service.h"
#include "platform/scene/routine.h"

enum class AssetsSyncEvent {
  CheckFinish = 0,  ///< bool: whether any file is out of date.
  SyncFinish = 1,   ///< Everything is staged, and matches the server's list.
};

/// Checks and syncs do nothing before Init(), or while updates are switched off. One that fails sends no message.
class AssetsSyncManager : public SingleObject<AssetsSyncManager> {
 public:
  /// `host` is the address of the server's folder of bundles, ending in '/'.
  void Init(std::string host, std::string downloadPath, std::string bundleListFile);

  /// Copies the shipped bundles that have no local copy. Then it either finishes the downloads of an earlier run, which
  /// ends in SyncFinish, or compares the local files with the server's list, which ends in CheckFinish.
  void CheckNeedSync(Callback<bool> onResult = {});
  /// Stages the files that the last check found out of date.
  void StartSync();
  void SyncFinish();

  /// Answers "" when the shipped list cannot be read.
  void GetShippedBuildCode(Callback<std::string> action);

 private:
  using Tasks = std::vector<std::shared_ptr<DownloadTask>>;

  bool IsSwitchedOn() const;
  std::string StagedList() const;
  /// The list of an update that was refused for breaking a limit, or for files that do not match it.
  std::string RefusedList() const;
  /// Sets the staged list aside as refused, so that its files are not fetched again while the server has it.
  void RefuseUpdate() const;
  /// Whether the task downloads the asset list, rather than the files that it names.
  bool IsListTask(const DownloadTask& task) const;
  /// Whether the staged list is that of a refused update.
  bool IsRefusedUpdate() const;
  void OnAssetsSyncEvent(bool needSync);

  Routine Check();
  Routine DoCopyStreamAssetToResDir(std::string shippedList);
  Routine DoCheckHasNoFinishTask(Tasks& continued);
  Routine DoCheckNeedSync(std::string shippedList);
  Routine VerifyAndFinish(Tasks tasks);

  bool isInit_ = false;
  std::string rometeHost_;
  std::string downloadPath_;
  std::string bundleListFile_;
  Callback<bool> onCheckFinish_;
  std::vector<std::string> needSyncFiles_;
  RoutineId check_ = 0;
};
