/*
 * Turns an address and an asset name into an asset, read from loose files or from bundles as
 * BundleMode says. Blocking loads go straight to the bundle cache, while callback loads of one
 * bundle gather in a queue that a single routine serves. When a downloaded bundle fails to give an
 * asset, the download is dropped and the load is tried once more. OnUpdate lets go of what was
 * read ahead and, at intervals, has the cache unload unused bundles.
 */
#include "framework/assets/resource_manager.h"

#include <algorithm>

#include "framework/assets/bundle_cache.h"
#include "framework/config/logger.h"
#include "framework/nodes/util.h"
#include "platform/assets/assets.h"
#include "platform/assets/layout_template.h"
#include "platform/scene/frame_time.h"
#include "platform/scene/routine.h"

namespace {

constexpr float kSweepSeconds = 5;

template <class T>
constexpr bool kIsLayout = std::same_as<T, Node>;

/// The asset that loading a T reads.
template <class T>
using Stored = std::conditional_t<kIsLayout<T>, LayoutTemplate, T>;

// A layout is instantiated, so each call gives a separate node; other assets are handed on as the
// shared reference itself.
template <class T>
Loaded<T> HandOut(const AssetRef<Stored<T>>& asset) {
  if constexpr (kIsLayout<T>) {
    return asset ? asset->Instantiate() : nullptr;
  } else {
    return asset;
  }
}

template <class T>
Loaded<T> ResourcesLoadAsset(const std::string& abName, const std::string& assetName) {
  return HandOut<T>(Assets::Load<Stored<T>>(ResourceManager::ResourcesLoadAbName(abName) + "/" + assetName));
}

// The strings are taken by value because the coroutine resumes on a later frame, when the caller's
// arguments may be gone.
template <class T>
Routine ASYNResourcesLoadAsset(std::string abName, std::string assetName, Callback<Loaded<T>> func) {
  co_await Wait::NextFrame();
  func(ResourcesLoadAsset<T>(abName, assetName));
}

// Accepts a null bundle, so callers can pass on the result of a failed load. The referrer is added
// only once the asset is there; a failed lookup therefore holds nothing.
template <class T>
Loaded<T> BundleInfoLoadAsset(AssetBundleInfo* bundleInfo, const std::string& assetName,
                              const ResourceManager::Referrer& refObj) {
  if (!bundleInfo) return nullptr;
  bundleInfo->UpdateAccessTime();
  // The bundle has logged why.
  const auto stored = bundleInfo->AssetBundle->Find<Stored<T>>(assetName);
  if (!stored) return nullptr;

  const Loaded<T> asset = HandOut<T>(stored);
  if constexpr (kIsLayout<T>) {
    // The new copy stands in as referrer when the caller gave none.
    if (asset) bundleInfo->AddRenference(refObj ? refObj : ResourceManager::Referrer(asset));
  } else {
    bundleInfo->AddRenference(refObj);
  }
  return asset;
}

}  // namespace

ResourceManager::ResourceManager() : bundles_(std::make_unique<BundleCache>()) {}

// Defined here, where BundleCache is a complete type; the header only declares it, and unique_ptr
// could not delete it there.
ResourceManager::~ResourceManager() = default;

void ResourceManager::Init(const std::string& manifestName, float noAccessTimeNeedUnload) {
  if (!AppConfigs::I().BundleMode) return;
  noAccessTimeNeedUnload_ = noAccessTimeNeedUnload;
  bundles_->LoadManifest(manifestName);
}

// Cuts at the last slash, so the trailing slash of an address matters: "BingoTemp/Sprite/Atlas/"
// gives "BingoTemp/Sprite/Atlas", but "BingoTemp/Sprite/Atlas" gives "BingoTemp/Sprite". A name
// without a slash gives "".
std::string ResourceManager::ResourcesLoadAbName(const std::string& abName) {
  const std::size_t lastSlash = abName.rfind('/');
  return lastSlash == std::string::npos ? "" : abName.substr(0, lastSlash);
}

// The trailing slash goes first, or it would end up as an underscore: "BingoTemp/Sprite/Atlas/"
// becomes "BingoTemp_Sprite_Atlas".
std::string ResourceManager::BundleLoadAbName(std::string abName) {
  if (abName.ends_with('/')) abName.pop_back();
  std::ranges::replace(abName, '/', '_');
  return abName;
}

template <class T>
Loaded<T> ResourceManager::LoadAsset(const std::string& abName, const std::string& assetName, const Referrer& refObj) {
  if (abName.empty() || assetName.empty()) return nullptr;
  if (!AppConfigs::I().BundleMode) return ResourcesLoadAsset<T>(abName, assetName);

  const std::optional<std::string> bundleName = bundles_->GetRealAssetPath(BundleLoadAbName(abName));
  if (!bundleName) return nullptr;
  return FromBundle<T>(bundles_->SYNCLoadBunlde(*bundleName), *bundleName, assetName, refObj);
}

// A null bundle takes the same route as a bundle that lacks the asset. The second attempt asks the
// cache for the bundle again instead of reusing `bundle`, since dropping the download unloads it.
// There is no third attempt.
template <class T>
Loaded<T> ResourceManager::FromBundle(AssetBundleInfo* bundle, const std::string& bundleName,
                                      const std::string& assetName, const Referrer& refObj) {
  const Loaded<T> asset = BundleInfoLoadAsset<T>(bundle, assetName, refObj);
  if (asset || !bundles_->DropDownload(bundleName, "\"" + assetName + "\" cannot be loaded from it")) return asset;
  return BundleInfoLoadAsset<T>(bundles_->SYNCLoadBunlde(bundleName), assetName, refObj);
}

bool ResourceManager::DropDownload(const GameAsset& asset, const std::string& fault) {
  if (!AppConfigs::I().BundleMode) return false;
  const std::optional<std::string> bundleName = bundles_->GetRealAssetPath(BundleLoadAbName(asset.abName));
  return bundleName && bundles_->DropDownload(*bundleName, fault);
}

template <class T>
void ResourceManager::LoadAsset(const std::string& abName, const std::string& assetName, Callback<Loaded<T>> func,
                                const Referrer& refObj) {
  // A slash marks a sprite of an atlas, such as "ItemTypes/Coin". From loose files it is answered
  // within this call, other assets a frame later.
  const bool isInAtlas = assetName.find('/') != std::string::npos;
  if (abName.empty() || assetName.empty()) {
    func(nullptr);
  } else if (AppConfigs::I().BundleMode) {
    // Captures copies, because the request may run after this call has returned.
    QueueRequest(abName, [=, this](AssetBundleInfo* bundle, const std::string& bundleName) {
      func(FromBundle<T>(bundle, bundleName, assetName, refObj));
    });
  } else if (isInAtlas) {
    func(ResourcesLoadAsset<T>(abName, assetName));
  } else {
    StartRoutine(ASYNResourcesLoadAsset<T>(abName, assetName, std::move(func)));
  }
}

void ResourceManager::QueueRequest(const std::string& abName, LoadAssetRequest request) {
  const std::optional<std::string> bundleName = bundles_->GetRealAssetPath(BundleLoadAbName(abName));
  // An unknown name is answered at once with a null bundle, so the callback still runs.
  if (!bundleName) return request(nullptr, {});

  // try_emplace inserts only when the bundle has no queue yet, and that decides who starts the
  // routine. Three requests made before the bundle is served share one routine and are answered in
  // the order they came.
  const auto [requests, isFirst] = loadRequests_.try_emplace(*bundleName);
  // Queued before the routine starts, because a bundle that is already loaded is served without
  // waiting a frame.
  requests->second.push_back(std::move(request));
  if (isFirst) StartRoutine(OnLoadAsset(*bundleName));
}

Routine ResourceManager::OnLoadAsset(std::string bundleName) {
  // Set before the wait and cleared at the very end, so the mark covers the callbacks too.
  bundles_->SetAwaited(bundleName, true);
  if (!IsBundleLoaded(bundleName)) co_await Wait::NextFrame();
  AssetBundleInfo* const bundle = bundles_->SYNCLoadBunlde(bundleName);
  // This only logs. The requests still run with the null bundle, so that their callers get an
  // answer.
  if (!bundle) {
    CLoger::LogWarning("OnLoadAsset error--->>> not find assetBundle " + bundleName);
    CLoger::LogError("OnLoadAsset--->>>" + bundleName);
  }

  // By index: a callback may ask for more of this bundle, and is served in the same pass.
  const std::vector<LoadAssetRequest>& requests = loadRequests_[bundleName];
  for (std::size_t i = 0; i < requests.size(); ++i) Log::Protect(bundleName, [&] { requests[i](bundle, bundleName); });
  // Erased only after the loop: while the entry exists, a new request joins this pass, and
  // afterwards it starts a routine of its own.
  loadRequests_.erase(bundleName);
  bundles_->SetAwaited(bundleName, false);
}

// Gives the layout itself, not a copy. Unlike LoadAsset it adds no referrer and does not retry
// after a failure; it only renews the bundle's access time.
AssetRef<LayoutTemplate> ResourceManager::FindLayout(const GameAsset& layout) {
  if (!layout) return nullptr;
  if (!AppConfigs::I().BundleMode)
    return Assets::Load<LayoutTemplate>(ResourcesLoadAbName(layout.abName) + "/" + layout.assetName);
  const std::optional<std::string> bundleName = bundles_->GetRealAssetPath(BundleLoadAbName(layout.abName));
  AssetBundleInfo* const bundle = bundleName ? bundles_->SYNCLoadBunlde(*bundleName) : nullptr;
  if (!bundle) return nullptr;
  bundle->UpdateAccessTime();
  return bundle->AssetBundle->Find<LayoutTemplate>(layout.assetName);
}

void ResourceManager::Preload(const GameAsset& layout) { KeepAhead(FindLayout(layout)); }

// Null is ignored, so a failed load can be passed straight in. An asset given twice gets two
// entries, each with its own countdown.
void ResourceManager::KeepAhead(std::shared_ptr<const void> asset) {
  if (asset) keptAhead_.push_back({.asset = std::move(asset)});
}

void ResourceManager::PreloadSprites(const std::string& folder) {
  if (AppConfigs::I().BundleMode) return;
  std::vector<AssetRef<Sprite>> sprites = Assets::LoadAtlas(ResourcesLoadAbName(folder));
  // The whole list becomes one entry, so its sprites share a countdown and are let go together.
  if (!sprites.empty()) KeepAhead(std::make_shared<const std::vector<AssetRef<Sprite>>>(std::move(sprites)));
}

void ResourceManager::OnUpdate() {
  CheckUnuseAssetBundle();
  // With frames of half a second, an entry's two seconds go to 1.5, 1, 0.5 and 0, and it is
  // dropped on the fourth frame.
  const float elapsed = FrameTime::UnscaledDelta();
  std::erase_if(keptAhead_, [elapsed](KeptAhead& kept) { return (kept.secondsLeft -= elapsed) <= 0; });
}

AssetRef<Sprite> ResourceManager::LoadMulitSprite(const std::string& abName, const std::string& atlasName,
                                                  const std::string& spriteName, const Referrer& refObj) {
  if (abName.empty() || atlasName.empty() || spriteName.empty()) return nullptr;
  // The same string serves as the cache key and as the asset name that LoadAsset takes:
  // "ItemTypes" and "Coin" give "ItemTypes/Coin".
  const std::string key = atlasName + "/" + spriteName;
  auto& sprites = loadedSprites_[abName];
  if (const auto cached = sprites.find(key); cached != sprites.end()) return cached->second;

  const AssetRef<Sprite> sprite = LoadAsset<Sprite>(abName, key, refObj);
  // A failure is not kept, so the next call tries the load again.
  if (sprite) sprites[key] = sprite;
  return sprite;
}

// An empty `abName` clears everything, whatever the other arguments say; an empty `atlasName`
// clears the folder and ignores `spriteName`.
void ResourceManager::ClearnLoadSprites(const std::string& abName, const std::string& atlasName,
                                        const std::string& spriteName) {
  if (abName.empty()) {
    loadedSprites_.clear();
  } else if (atlasName.empty()) {
    loadedSprites_.erase(abName);
  } else {
    loadedSprites_[abName].erase(atlasName + "/" + spriteName);
  }
  Util::ClearMemory();
}

bool ResourceManager::IsBundleLoaded(const std::string& abName) const {
  return bundles_->GetLoadedAssetBundle(abName) != nullptr;
}

// Only a trailing slash is removed. Unlike BundleLoadAbName, this leaves the slashes inside the
// name alone.
void ResourceManager::UnloadAssetBundle(std::string abName, bool unloadAllLoadObjs) {
  if (abName.ends_with('/')) abName.pop_back();
  bundles_->UnloadAssetBundle(abName);
  if (unloadAllLoadObjs) Util::ClearMemory();
}

// Adds up frame times, so the cache is not searched every frame. The surplus is discarded: a sweep
// at 5.02 seconds starts the next count from 0.
void ResourceManager::CheckUnuseAssetBundle() {
  checkUnloadTimeFlag_ += FrameTime::Delta();
  if (checkUnloadTimeFlag_ < kSweepSeconds) return;
  checkUnloadTimeFlag_ = 0;
  if (bundles_->UnloadUnUseAssetBundle(noAccessTimeNeedUnload_)) Util::ClearMemory();
}

// The member templates are defined in this file, so other files can link only against the types
// instantiated here. A new asset type needs its own line below.
#define INSTANTIATE_LOADS(T)                                                                                 \
  template Loaded<T> ResourceManager::LoadAsset<T>(const std::string&, const std::string&, const Referrer&); \
  template void ResourceManager::LoadAsset<T>(const std::string&, const std::string&, Callback<Loaded<T>>,   \
                                              const Referrer&)

INSTANTIATE_LOADS(Node);
INSTANTIATE_LOADS(Sprite);
INSTANTIATE_LOADS(Texture);
INSTANTIATE_LOADS(AudioClip);
INSTANTIATE_LOADS(Font);
INSTANTIATE_LOADS(TextAsset);
