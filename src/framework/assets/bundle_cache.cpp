#include "framework/assets/bundle_cache.h"

#include <algorithm>
#include <filesystem>

#include <fmt/format.h>

#include "core/helpers/safe_paths.h"
#include "core/helpers/string_helper.h"
#include "framework/config/folder_layout.h"
#include "framework/config/logger.h"
#include "platform/scene/frame_time.h"

namespace {

constexpr const char* kDefaultManifest = "GameRes";

/// A downloaded file takes the place of the shipped one.
AssetBundleRef ReadBundle(const std::string& name) {
  if (!FileHelper::IsContainedPath(name)) {
    CLoger::LogError("Refused the bundle name " + name);
    return nullptr;
  }
  std::error_code ignored;
  const bool isDownloaded = std::filesystem::exists(CFDefine::ResDir() + name, ignored);
  return AssetBundle::FromFile((isDownloaded ? CFDefine::ResDir() : CFDefine::ShippedDir()) + name);
}

}  // namespace

void AssetBundleInfo::AddRenference(const Referrer& obj) {
  RemoveUnUseAsset();
  if (std::ranges::find(References, obj) == References.end()) References.push_back(obj);
}

void AssetBundleInfo::RemoveRenference(const Referrer& obj) {
  if (obj) std::erase(References, obj);
}

void AssetBundleInfo::RemoveUnUseAsset() {
  std::erase_if(References, [](const Referrer& obj) { return obj.WasSet() && !obj; });
}

void AssetBundleInfo::Unload() {
  AssetBundle->Unload();
  IsUnload = true;
}

void AssetBundleInfo::UpdateAccessTime() { LastAccessTime = FrameTime::Real(); }

void BundleCache::LoadManifest(const std::string& manifestName) {
  if (assetBundleManifest_) return;
  if (const AssetBundleRef bundle = ReadBundle(manifestName)) assetBundleManifest_ = bundle->Manifest();
  if (assetBundleManifest_) assetBundlePaths_ = assetBundleManifest_->BundleNames();
}

std::optional<std::string> BundleCache::GetRealAssetPath(std::string name) {
  LoadManifest(kDefaultManifest);
  name = StringHelper::ToLower(name);
  if (!name.ends_with(CFDefine::BundleExtension)) name += CFDefine::BundleExtension;
  if (name.find('/') != std::string::npos) return name;

  for (const std::string& path : assetBundlePaths_) {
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
  if (AssetBundleInfo* loaded = GetLoadedAssetBundle(name)) return loaded;
  AssetBundleRef bundle = ReadBundle(name);
  if (!bundle) return nullptr;
  AssetBundleInfo& info = loadedAssetBundles_[name] = {.AssetBundle = std::move(bundle), .IsDirectLoad = isDirectLoad};
  info.UpdateAccessTime();
  return &info;
}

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
  loadedAssetBundles_.erase(name);
  CLoger::Log(
      fmt::format("unloadAssetBundle---->> {0} <<----- sucess. now bundleCount:{1}", name, loadedAssetBundles_.size()));
  for (const std::string& dependency : DependenciesOf(name)) UnloadAssetBundle(dependency);
}

bool BundleCache::UnloadUnUseAssetBundle(float idleSeconds) {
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
  std::erase(dependencies, name);
  return dependencies;
}

bool BundleCache::IsNeeded(const std::string& name) const {
  return awaited_.contains(name) || std::ranges::any_of(loadedAssetBundles_, [&](const auto& loaded) {
           return std::ranges::count(DependenciesOf(loaded.first), name) > 0;
         });
}
