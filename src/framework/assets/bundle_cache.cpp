/*
 * Keeps the loaded bundles in a map by name, each with its referrers and the time of its last use.
 * A load first brings in the dependencies that the manifest lists, then the bundle itself, each
 * from the downloaded or the shipped file. Unloading runs the other way: a bundle goes once it has
 * no referrers, no waiting request and no loaded bundle that depends on it, and its dependencies
 * are then tried in turn. LoadManifest must come before the first look-up if the manifest has
 * another name than the default.
 */
#include "framework/assets/bundle_cache.h"

#include <algorithm>
#include <filesystem>

#include <fmt/format.h>

#include "core/helpers/safe_paths.h"
#include "core/helpers/string_helper.h"
#include "framework/config/folder_layout.h"
#include "framework/config/logger.h"
#include "platform/assets/bundle_identity.h"
#include "platform/scene/frame_time.h"

namespace {

constexpr const char* kDefaultManifest = "GameRes";

}  // namespace

BundleFile ReadBundleFile(const std::string& name) {
  // The name is joined to folder paths below, so one that would lead out of them yields an empty
  // BundleFile.
  if (!FileHelper::IsContainedPath(name)) {
    CLoger::LogError("Refused the bundle name " + name);
    return {};
  }
  std::error_code ignored;
  const std::string download = CFDefine::ResDir() + name;
  const std::string shipped = CFDefine::ShippedDir() + name;
  if (std::filesystem::exists(download, ignored)) {
    // A download is judged by what it holds before it takes the shipped copy's place. A manifest is held to the
    // shipped one's bundles when an update stages it; one put here otherwise may stand for bundles of its own.
    const bool isManifest = !name.ends_with(CFDefine::BundleExtension);
    const auto compared = isManifest ? std::nullopt : std::optional<std::filesystem::path>(shipped);
    if (const std::optional<std::string> fault = BundleIdentity::FaultOfFile(download, compared)) {
      SetAsideDownload(name, *fault);
    } else if (AssetBundleRef bundle = AssetBundle::FromFile(download)) {
      return {bundle, true};
    } else {
      SetAsideDownload(name, "it cannot be opened");
    }
  }
  return {AssetBundle::FromFile(shipped)};
}

void SetAsideDownload(const std::string& name, const std::string& fault) {
  const std::string file = CFDefine::ResDir() + name;
  std::error_code error;
  // Under the added extension ReadBundleFile no longer finds the file. If the rename fails,
  // deleting it serves the same end.
  std::filesystem::rename(file, file + std::string(CFDefine::RefusedExtension), error);
  if (error) std::filesystem::remove(file, error);
  CLoger::LogError(
      fmt::format("The downloaded {0} is damaged ({1}), so the copy that came with the game is used", file, fault));
}

// A referrer is listed once however often it is added, so a single RemoveRenference ends its hold.
void AssetBundleInfo::AddRenference(const Referrer& obj) {
  RemoveUnUseAsset();
  if (std::ranges::find(References, obj) == References.end()) References.push_back(obj);
}

void AssetBundleInfo::RemoveRenference(const Referrer& obj) {
  if (obj) std::erase(References, obj);
}

void AssetBundleInfo::RemoveUnUseAsset() {
  // WasSet tells a destroyed referrer from a handle that was never set; the latter must stay, as
  // it holds the bundle for good.
  std::erase_if(References, [](const Referrer& obj) { return obj.WasSet() && !obj; });
}

// The entry stays in the cache's map until the caller erases it, which both callers do right
// after.
void AssetBundleInfo::Unload() {
  AssetBundle->Unload();
  IsUnload = true;
}

void AssetBundleInfo::UpdateAccessTime() { LastAccessTime = FrameTime::Real(); }

void BundleCache::LoadManifest(const std::string& manifestName) {
  // Once: without a manifest every look-up would read it again.
  if (std::exchange(isManifestRead_, true)) return;
  if (const AssetBundleRef bundle = ReadBundleFile(manifestName).bundle) assetBundleManifest_ = bundle->Manifest();
  if (assetBundleManifest_) assetBundlePaths_ = assetBundleManifest_->BundleNames();
}

std::optional<std::string> BundleCache::GetRealAssetPath(std::string name) {
  LoadManifest(kDefaultManifest);
  name = StringHelper::ToLower(name);
  if (!name.ends_with(CFDefine::BundleExtension)) name += CFDefine::BundleExtension;
  // A name with a folder is taken as a full path and is not checked against the manifest.
  if (name.find('/') != std::string::npos) return name;

  for (const std::string& path : assetBundlePaths_) {
    // The slash makes the whole file name match: "questui" finds "ui/questui" but not
    // "ui/newquestui", each with the extension. The first match in the manifest's order wins.
    if (path == name || path.ends_with("/" + name)) return path;
  }
  CLoger::LogError("GetRealAssetPath Error:>>" + name);
  return std::nullopt;
}

AssetBundleInfo* BundleCache::GetLoadedAssetBundle(const std::string& name) {
  const auto found = loadedAssetBundles_.find(name);
  return found == loadedAssetBundles_.end() ? nullptr : &found->second;
}

AssetBundleInfo* BundleCache::SYNCLoadBunlde(const std::string& name) {
  if (AssetBundleInfo* loaded = GetLoadedAssetBundle(name)) return loaded;
  // The manifest lists indirect dependencies too, so nothing recurses and a cycle does no harm.
  for (const std::string& dependency : DependenciesOf(name)) LoadOne(dependency, /*isDirectLoad=*/false);
  return LoadOne(name, /*isDirectLoad=*/true);
}

AssetBundleInfo* BundleCache::LoadOne(const std::string& name, bool isDirectLoad) {
  // A dependency shared by several bundles is read only once.
  if (AssetBundleInfo* loaded = GetLoadedAssetBundle(name)) return loaded;
  BundleFile file = ReadBundleFile(name);
  if (!file.bundle) return nullptr;
  // Entries of a std::map stay in place when others are added, so the returned pointer holds until
  // this bundle is erased.
  AssetBundleInfo& info = loadedAssetBundles_[name] = {
      .AssetBundle = std::move(file.bundle), .IsDirectLoad = isDirectLoad, .IsDownloaded = file.isDownloaded};
  info.UpdateAccessTime();
  return &info;
}

// Referrers and waiting requests are not asked here, and the dependencies stay loaded.
bool BundleCache::DropDownload(const std::string& name, const std::string& fault) {
  AssetBundleInfo* const info = GetLoadedAssetBundle(name);
  std::error_code ignored;
  // Without a shipped copy to take its place, the download may still serve what else it holds.
  if (!info || !info->IsDownloaded || !std::filesystem::exists(CFDefine::ShippedDir() + name, ignored)) return false;
  // What was taken from it lasts while it is held; the next load reads the shipped file.
  info->Unload();
  loadedAssetBundles_.erase(name);
  SetAsideDownload(name, fault);
  return true;
}

// The mark is not counted: one call with false clears it, however many set it.
void BundleCache::SetAwaited(const std::string& name, bool isAwaited) {
  if (isAwaited) {
    awaited_.insert(name);
  } else {
    awaited_.erase(name);
  }
}

void BundleCache::UnloadAssetBundle(const std::string& name) {
  AssetBundleInfo* const info = GetLoadedAssetBundle(name);
  if (!info) return;
  info->RemoveUnUseAsset();
  if (!info->CanDestroy() || IsNeeded(name)) return;

  info->Unload();
  // The entry must be gone before the dependencies are tried, or IsNeeded would still find this
  // bundle depending on them. If A needs B and C, and a loaded D needs C, unloading A also takes
  // B, provided nothing else holds it, while C stays.
  loadedAssetBundles_.erase(name);
  CLoger::Log(
      fmt::format("unloadAssetBundle---->> {0} <<----- sucess. now bundleCount:{1}", name, loadedAssetBundles_.size()));
  for (const std::string& dependency : DependenciesOf(name)) UnloadAssetBundle(dependency);
}

bool BundleCache::UnloadUnUseAssetBundle(float idleSeconds) {
  // The names are copied first, because UnloadAssetBundle erases from the map that this loop
  // walks. With a limit of 60, a bundle last used at 100 is tried only after 160, and one that is
  // still held survives the try.
  std::vector<std::string> idle;
  for (const auto& [name, info] : loadedAssetBundles_) {
    if (info.IsDirectLoad && FrameTime::Real() - info.LastAccessTime > idleSeconds) idle.push_back(name);
  }
  const std::size_t countBefore = loadedAssetBundles_.size();
  for (const std::string& name : idle) UnloadAssetBundle(name);
  return loadedAssetBundles_.size() < countBefore;
}

std::vector<std::string> BundleCache::DependenciesOf(const std::string& name) const {
  if (!assetBundleManifest_) return {};
  std::vector<std::string> dependencies = assetBundleManifest_->DependenciesOf(name);
  // A bundle listed among its own dependencies would count as needed by itself and never be
  // unloaded.
  std::erase(dependencies, name);
  return dependencies;
}

bool BundleCache::IsNeeded(const std::string& name) const {
  return awaited_.contains(name) || std::ranges::any_of(loadedAssetBundles_, [&](const auto& loaded) {
           return std::ranges::count(DependenciesOf(loaded.first), name) > 0;
         });
}
