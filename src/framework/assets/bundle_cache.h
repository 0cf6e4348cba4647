// The asset bundles that are in memory: where their files are found, what keeps each loaded, and when it goes.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/lifetime.h"
#include "platform/assets/asset_bundle.h"

/// A bundle as read from its file: the downloaded copy when there is one that opens, and otherwise the shipped one.
struct BundleFile {
  AssetBundleRef bundle;
  bool isDownloaded = false;
};

/// A downloaded copy that fails to open is set aside, with a line in the log, and the shipped copy read instead.
BundleFile ReadBundleFile(const std::string& name);
/// Moves the downloaded copy of a bundle out of the way of the shipped one, for good: while the asset list names the
/// same file, the asset update does not fetch it again.
void SetAsideDownload(const std::string& name, const std::string& fault);

struct AssetBundleInfo {
  using Referrer = Handle<const Tracked>;

  /// A handle that was never set keeps the bundle for the rest of the run.
  void AddRenference(const Referrer& obj);
  void RemoveRenference(const Referrer& obj);
  /// Forgets the referrers that have been destroyed.
  void RemoveUnUseAsset();
  bool CanDestroy() const { return References.empty(); }
  void Unload();
  void UpdateAccessTime();

  AssetBundleRef AssetBundle;
  std::vector<Referrer> References;
  /// In real seconds since the run began.
  double LastAccessTime = 0;
  /// False for a bundle that was loaded only because another needs it; it goes when the last of those does.
  bool IsDirectLoad = false;
  bool IsUnload = false;
  bool IsDownloaded = false;
};

/// Bundles are named as the manifest spells them. A bundle stays while a loaded one depends on it.
class BundleCache {
 public:
  /// Reads the manifest unless it has been read. A look-up that comes first does so with the default name.
  void LoadManifest(const std::string& manifestName);

  /// The manifest's name for a bundle; an unknown or unsafe one is logged.
  std::optional<std::string> GetRealAssetPath(std::string name);

  AssetBundleInfo* GetLoadedAssetBundle(const std::string& name);
  /// The bundle, read at once with all that it needs unless it is loaded; null when it cannot be read.
  AssetBundleInfo* SYNCLoadBunlde(const std::string& name);
  /// Unloads a loaded bundle that was downloaded and sets its file aside, so that the next load reads the shipped
  /// copy. False when there is no such bundle, or no shipped copy.
  bool DropDownload(const std::string& name, const std::string& fault);
  /// Marks a bundle that requests are waiting for, which keeps it from being unloaded.
  void SetAwaited(const std::string& name, bool isAwaited);

  /// Unloads the bundle unless something holds it, and then those of its dependencies that nothing else holds.
  void UnloadAssetBundle(const std::string& name);
  /// Unloads what has been neither held nor used for `idleSeconds`, and answers whether there was any.
  bool UnloadUnUseAssetBundle(float idleSeconds);

 private:
  AssetBundleInfo* LoadOne(const std::string& name, bool isDirectLoad);
  std::vector<std::string> DependenciesOf(const std::string& name) const;
  bool IsNeeded(const std::string& name) const;

  bool isManifestRead_ = false;
  std::optional<BundleManifest> assetBundleManifest_;
  std::vector<std::string> assetBundlePaths_;
  std::map<std::string, AssetBundleInfo> loadedAssetBundles_;
  std::set<std::string> awaited_;
};
