#include "data/download/assets_sync_manager.h"

#include <algorithm>
#include <future>
#include <set>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "core/helpers/fun_helper.h"
#include "data/download/asset_list.h"
#include "data/download/download_manager.h"
#include "data/files/file_helper.h"
#include "framework/config/app_configs.h"
#include "framework/config/folder_layout.h"
#include "framework/config/logger.h"
#include "framework/messages/message_bus.h"
#include "platform/assets/bundle_identity.h"
#include "platform/device/files.h"
#include "platform/net/http.h"
#include "platform/scene/log.h"

namespace fs = std::filesystem;

namespace {

/// The game's list has a line of some 70 bytes for each of its 150-odd bundles.
constexpr std::int64_t kMaxListBytes = 1 << 20;
/// Six times the largest bundle, which is a full-screen picture.
constexpr std::int64_t kMaxBundleBytes = 32 << 20;
/// What a whole update may take of the disk: some ten times all of the game's bundles.
constexpr std::int64_t kMaxUpdateBytes = 256 << 20;
constexpr DownloadLimits kListLimits{.fileBytes = kMaxListBytes, .taskBytes = kMaxListBytes};
constexpr DownloadLimits kUpdateLimits{.fileBytes = kMaxBundleBytes, .taskBytes = kMaxUpdateBytes};
/// Of the downloads that do not match the list, those that its log line names.
constexpr std::size_t kMostNamedDownloads = 5;

Routine Fetch(std::string url, HttpResponse& response, std::int64_t maxBytes = HttpRequest::kDefaultMaxBodyBytes) {
  // Shared with the request, which outlives a routine that is stopped.
  const auto answer = std::make_shared<std::optional<HttpResponse>>();
  Http::Send({.url = std::move(url), .maxBodyBytes = maxBytes},
             [answer](const HttpResponse& arrived) { *answer = arrived; });
  while (!*answer) co_await Wait::NextFrame();
  response = std::move(**answer);
}

template <class T>
Routine Await(const std::future<T>& work) {
  while (work.wait_for(std::chrono::seconds(0)) != std::future_status::ready) co_await Wait::NextFrame();
}

/// Waits for ever for a task that the downloader gives up on after its retries, and until the end of one refused for
/// breaking a limit.
Routine AwaitFinish(std::shared_ptr<DownloadTask> task) {
  while (!task->IsFinish() && !task->IsRefused()) co_await Wait::NextFrame();
}

bool HaveSameBuildCode(std::string_view list, std::string_view other) {
  return CFDefine::ReadBundleBuildCode(list) == CFDefine::ReadBundleBuildCode(other);
}

void WarnCopyFailed(const HttpResponse& response) {
  CLoger::LogWarning("DoCopyStreamAssetToResDir: " + response.error);
}

/// The files of the server's list that the game has and that differ from the local copies. Only the bundles that the
/// game ships can be used, so only those are ever downloaded, whatever the list names. A file that was refused when it
/// was loaded is not fetched again while the list names the same one.
std::vector<std::string> FindOutOfDate(const fs::path& serverList, const std::string& shippedList,
                                       const fs::path& bundleDir) {
  std::set<std::string> shipped;
  for (AssetListEntry& entry : ParseAssetList(shippedList)) shipped.insert(std::move(entry.path));
  std::vector<std::string> paths;
  std::size_t unknown = 0;
  for (const AssetListEntry& entry : ParseAssetList(FileHelper::ReadAllBytes(serverList))) {
    const fs::path local = bundleDir / entry.path;
    if (!shipped.contains(entry.path)) {
      ++unknown;
    } else if (!entry.Matches(local) && !entry.Matches(local.string() + std::string(CFDefine::RefusedExtension))) {
      paths.push_back(entry.path);
    }
  }
  if (unknown > 0)
    CLoger::LogWarning(fmt::format("The asset list names {} files that the game does not have", unknown));
  return paths;
}

struct StagedCheck {
  /// Deleted, as they differ from the list.
  std::vector<std::string> damaged;
  /// Set aside, each with its fault.
  std::vector<std::pair<std::string, std::string>> refused;
};

/// Deletes the staged files that differ from the list. A file that has its digest but is not the bundle that its name
/// says is moved beside the local copy as refused, as a file that fails when it is loaded is: it replaces nothing, and
/// while the list names the same file it is not fetched again. Staging is flat.
StagedCheck CheckStaged(const fs::path& stagedList, const fs::path& stagingDir) {
  const std::vector<AssetListEntry> list = ParseAssetList(FileHelper::ReadAllBytes(stagedList));
  StagedCheck check;
  for (const AssetListEntry& entry : list) {
    const fs::path staged = stagingDir / fs::path(entry.path).filename();
    if (!entry.Matches(staged)) {
      if (fs::remove(staged)) check.damaged.push_back(entry.path);
      continue;
    }
    const fs::path shipped = fs::path(CFDefine::ShippedDir()) / entry.path;
    const std::optional<std::string> fault = BundleIdentity::FaultOfFile(staged, shipped);
    if (!fault) continue;
    const fs::path refused = CFDefine::ResDir() + entry.path + std::string(CFDefine::RefusedExtension);
    std::error_code error;
    fs::create_directories(refused.parent_path(), error);
    fs::rename(staged, refused, error);
    if (error) fs::remove(staged, error);
    check.refused.emplace_back(entry.path, *fault);
  }
  return check;
}

}  // namespace

void AssetsSyncManager::Init(std::string host, std::string downloadPath, std::string bundleListFile) {
  rometeHost_ = std::move(host);
  downloadPath_ = std::move(downloadPath);
  bundleListFile_ = std::move(bundleListFile);
  if (!std::exchange(isInit_, true)) {
    MessageManger::AddEvent(this, AssetsSyncEvent::CheckFinish, &AssetsSyncManager::OnAssetsSyncEvent);
  }
}

void AssetsSyncManager::CheckNeedSync(Callback<bool> onResult) {
  if (!IsSwitchedOn()) return;
  onCheckFinish_ = std::move(onResult);
  StopRoutine(check_);
  check_ = StartRoutine(Check());
}

void AssetsSyncManager::StartSync() {
  if (!IsSwitchedOn()) return;
  std::vector<std::string> urls;
  for (const std::string& path : needSyncFiles_) urls.push_back(rometeHost_ + path);
  const auto task = DownloadManager::I().Download(urls, downloadPath_);
  task->limits = kUpdateLimits;
  StartRoutine(VerifyAndFinish({task}));
}

void AssetsSyncManager::SyncFinish() { MessageManger::SendMessage(AssetsSyncEvent::SyncFinish); }

void AssetsSyncManager::GetShippedBuildCode(Callback<std::string> action) {
  Http::Send({.url = CFDefine::ShippedDir() + bundleListFile_}, [action](const HttpResponse& list) {
    action(list.Succeeded() ? CFDefine::ReadBundleBuildCode(list.body) : std::string());
  });
}

bool AssetsSyncManager::IsSwitchedOn() const { return isInit_ && AppConfigs::I().UpdateMode; }

std::string AssetsSyncManager::StagedList() const { return fs::path(downloadPath_) / bundleListFile_; }

std::string AssetsSyncManager::RefusedList() const {
  return CFDefine::ResDir() + bundleListFile_ + std::string(CFDefine::RefusedExtension);
}

bool AssetsSyncManager::IsListTask(const DownloadTask& task) const {
  const std::vector<DownloadTaskItem> items = task.Record().contents;
  return std::ranges::any_of(items, [this](const DownloadTaskItem& item) { return item.fileName == bundleListFile_; });
}

bool AssetsSyncManager::IsRefusedUpdate() const {
  const std::optional<std::string> refused = Files::Read(RefusedList());
  return refused && Files::Read(StagedList()) == refused;
}

void AssetsSyncManager::OnAssetsSyncEvent(bool needSync) { FunHelper::SafeInvoke(onCheckFinish_, needSync); }

Routine AssetsSyncManager::Check() {
  const std::string shippedPath = CFDefine::ShippedDir() + bundleListFile_;
  CLoger::Log("DoCopyStreamAssetToResDir: start load bundleListFile --> " + shippedPath);
  HttpResponse shipped;
  co_await Fetch(shippedPath, shipped);
  if (!shipped.Succeeded()) co_return WarnCopyFailed(shipped);
  co_await DoCopyStreamAssetToResDir(shipped.body);

  Tasks continued;
  co_await DoCheckHasNoFinishTask(continued);
  if (continued.empty()) {
    co_await DoCheckNeedSync(std::move(shipped.body));
  } else {
    co_await VerifyAndFinish(continued);
  }
}

Routine AssetsSyncManager::DoCopyStreamAssetToResDir(std::string shippedList) {
  const fs::path bundleDir = CFDefine::ResDir();
  // A list of another build came with an update, whose bundles must not be mixed with the shipped ones.
  const std::optional<std::string> localList = Files::Read(bundleDir / bundleListFile_);
  if (localList && !HaveSameBuildCode(*localList, shippedList)) co_return;

  FileHelper::WriteAllBytes(bundleDir / bundleListFile_, shippedList);
  const fs::path copyDir = CFDefine::CacheDir() + "AssetsCopy";
  for (const AssetListEntry& entry : ParseAssetList(shippedList)) {
    const fs::path local = bundleDir / entry.path;
    if (fs::exists(local)) continue;
    HttpResponse bundle;
    co_await Fetch(CFDefine::ShippedDir() + entry.path, bundle);
    if (!bundle.Succeeded()) {
      WarnCopyFailed(bundle);
      continue;
    }
    FileHelper::WriteAllBytes(copyDir / entry.path, bundle.body);
    fs::create_directories(local.parent_path());
    fs::rename(copyDir / entry.path, local);
  }
  fs::remove_all(copyDir);
}

Routine AssetsSyncManager::DoCheckHasNoFinishTask(Tasks& continued) {
  if (DownloadManager::I().GetNoFinishTask().empty()) co_return;
  HttpResponse serverList;
  co_await Fetch(rometeHost_ + bundleListFile_, serverList, kMaxListBytes);
  const std::optional<std::string> stagedList = Files::Read(StagedList());
  if (serverList.Succeeded() && stagedList && HaveSameBuildCode(serverList.body, *stagedList)) {
    continued = DownloadManager::I().ContiuneTask();
    // The task list keeps no limits, so each task gets those of its kind again: the list's download its own.
    for (const auto& task : continued) task->limits = IsListTask(*task) ? kListLimits : kUpdateLimits;
  } else {
    DownloadManager::I().ClearnTask();
  }
}

Routine AssetsSyncManager::DoCheckNeedSync(std::string shippedList) {
  const std::string url = rometeHost_ + bundleListFile_;
  CLoger::Log("DoCheckNeedSync:" + url);
  const auto list = DownloadManager::I().Download(url, downloadPath_);
  list->limits = kListLimits;
  co_await AwaitFinish(list);
  if (list->IsRefused()) co_return;
  if (IsRefusedUpdate()) {
    CLoger::LogWarning("The update of this asset list was refused, so it is not fetched again");
    co_return MessageManger::SendMessage(AssetsSyncEvent::CheckFinish, false);
  }

  needSyncFiles_.clear();
  CLoger::Log("start find need sync assets");
  auto scan = std::async(std::launch::async, FindOutOfDate, fs::path(StagedList()), std::move(shippedList),
                         fs::path(CFDefine::ResDir()));
  co_await Await(scan);
  needSyncFiles_ = scan.get();
  CLoger::Log(fmt::format("DoCheckNeedSync result: {0} file need syc!", needSyncFiles_.size()));
  MessageManger::SendMessage(AssetsSyncEvent::CheckFinish, !needSyncFiles_.empty());
}

void AssetsSyncManager::RefuseUpdate() const {
  Log::Protect(bundleListFile_,
               [&] { fs::copy_file(StagedList(), RefusedList(), fs::copy_options::overwrite_existing); });
}

Routine AssetsSyncManager::VerifyAndFinish(Tasks tasks) {
  for (const auto& task : tasks) co_await AwaitFinish(task);
  // The server would only send the same again, so the list is set aside as a refused file is. A newer list moved in
  // by the launcher removes it.
  if (std::ranges::any_of(tasks, [this](const auto& task) { return task->IsRefused() && !IsListTask(*task); })) {
    co_return RefuseUpdate();
  }
  auto scan = std::async(std::launch::async, CheckStaged, fs::path(StagedList()), fs::path(downloadPath_));
  co_await Await(scan);
  const StagedCheck check = scan.get();
  for (const auto& [path, fault] : check.refused) {
    CLoger::LogError(fmt::format("The downloaded {} is set aside, as it is not the bundle that its name says: {}",
                                 CLoger::Escape(path), CLoger::Escape(fault)));
  }
  if (check.damaged.empty()) co_return SyncFinish();
  // What the server sends under this list does not match it, and would not the next time either.
  const std::size_t named = std::min(check.damaged.size(), kMostNamedDownloads);
  CLoger::LogException(fmt::format(
      "What the server sends for {} files does not match the asset list, so the update is refused while the list "
      "stays the same: {}{}",
      check.damaged.size(),
      CLoger::Escape(fmt::format("{}", fmt::join(check.damaged.begin(), check.damaged.begin() + named, ", "))),
      named < check.damaged.size() ? "..." : ""));
  RefuseUpdate();
}
