// The one door to screens, sprites, sounds and tables. Assets come from loose files, or from bundles when
// AppConfigs::BundleMode is set. A missing one is a null and a line in the log.
//
//   SpriteRef coin = ResourceManager::I().LoadAsset<Sprite>("BingoTemp/Sprite/Atlas/", "ItemTypes/Coin");
//   Handle<Node> card = ResourceManager::I().LoadAsset<Node>(address);  // a new copy of the layout, without a parent
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/callback.h"
#include "framework/assets/game_asset.h"
#include "framework/services/service.h"
#include "platform/assets/asset_types.h"

class BundleCache;
struct AssetBundleInfo;

template <class T>
struct LoadedAs {
  using Type = AssetRef<T>;
};

template <>
struct LoadedAs<Node> {
  using Type = Handle<Node>;
};

/// What loading a T gives. T is Node, for a copy of a layout, or Sprite, Texture, AudioClip, Font or TextAsset.
template <class T>
using Loaded = typename LoadedAs<T>::Type;

class ResourceManager : public SingleObject<ResourceManager> {
 public:
  /// Keeps an asset's bundle loaded while it lives. Without one, a layout's copy does that itself, and any other asset
  /// keeps its bundle for the rest of the run.
  using Referrer = Handle<const Tracked>;

  ResourceManager();
  ~ResourceManager() override;

  /// In bundle mode, reads the manifest unless a load already has, and sets how many seconds an unused bundle is kept.
  void Init(const std::string& manifestName, float noAccessTimeNeedUnload);

  template <class T>
  Loaded<T> LoadAsset(const std::string& abName, const std::string& assetName, const Referrer& refObj = {});
  template <class T>
  Loaded<T> LoadAsset(const GameAsset& asset, const Referrer& refObj = {}) {
    return LoadAsset<T>(asset.abName, asset.assetName, refObj);
  }

  /// Calls `func` exactly once, with null on failure: on a later frame, or at once when nothing has to be read.
  template <class T>
  void LoadAsset(const std::string& abName, const std::string& assetName, Callback<Loaded<T>> func,
                 const Referrer& refObj = {});
  template <class T>
  void LoadAsset(const GameAsset& asset, Callback<Loaded<T>> func, const Referrer& refObj = {}) {
    LoadAsset<T>(asset.abName, asset.assetName, std::move(func), refObj);
  }

  /// Reads a layout, with the pictures that it names, and keeps it for `kAheadSeconds`, so that a screen opened soon
  /// after, behind a cover, makes only its copy in the frame that opens it.
  void Preload(const GameAsset& layout);
  /// Keeps an asset that a screen about to open will ask for, for as long as a preloaded layout.
  void KeepAhead(std::shared_ptr<const void> asset);
  /// Reads every sprite of a folder of loose files and keeps them as Preload() does, for a screen that shows many of
  /// them. Bundles are not listed: there the screen reads its sprites as it builds.
  void PreloadSprites(const std::string& folder);

  /// A sprite of an atlas, kept for the next call.
  AssetRef<Sprite> LoadMulitSprite(const std::string& abName, const std::string& atlasName,
                                   const std::string& spriteName, const Referrer& refObj = {});
  /// Forgets kept sprites: all of them, those of one folder, or one.
  void ClearnLoadSprites(const std::string& abName = {}, const std::string& atlasName = {},
                         const std::string& spriteName = {});

  /// For an asset that was loaded but turns out unfit for use: in bundle mode, unloads the downloaded bundle that held
  /// it and sets its file aside, so that loading it again reads the copy that came with the game. False when it did
  /// not come from a downloaded bundle that the game was shipped with too.
  bool DropDownload(const GameAsset& asset, const std::string& fault);

  /// These two take the name as the manifest spells it.
  bool IsBundleLoaded(const std::string& abName) const;
  /// Unloads a bundle that nothing holds, with the dependencies that only it needed. Assets that were taken from it
  /// last while they are held; `unloadAllLoadObjs` frees the others at once.
  void UnloadAssetBundle(std::string abName, bool unloadAllLoadObjs);

  /// The folder of an address's loose files.
  static std::string ResourcesLoadAbName(const std::string& abName);
  /// The name of an address's bundle, without the extension.
  static std::string BundleLoadAbName(std::string abName);

 protected:
  void OnUpdate() override;

 private:
  /// Takes one asset from the bundle, which is null when it could not be read, and answers the caller.
  using LoadAssetRequest = Callback<AssetBundleInfo*, const std::string&>;

  /// An asset that a downloaded bundle fails to give is taken from the shipped copy of that bundle.
  template <class T>
  Loaded<T> FromBundle(AssetBundleInfo* bundle, const std::string& bundleName, const std::string& assetName,
                       const Referrer& refObj);

  void QueueRequest(const std::string& abName, LoadAssetRequest request);
  Routine OnLoadAsset(std::string bundleName);
  void CheckUnuseAssetBundle();
  AssetRef<LayoutTemplate> FindLayout(const GameAsset& layout);

  std::unique_ptr<BundleCache> bundles_;
  std::map<std::string, std::vector<LoadAssetRequest>> loadRequests_;
  /// By folder, then by "atlas/sprite".
  std::map<std::string, std::map<std::string, AssetRef<Sprite>>> loadedSprites_;
  float noAccessTimeNeedUnload_ = 300;
  float checkUnloadTimeFlag_ = 0;
  /// What was read ahead, each held until its own time runs out: four times as long as the cover takes to close, and
  /// short enough that it is gone soon after its screen has opened, which holds what it uses itself. Held longer,
  /// screens read ahead one after another would hold one another's pictures, past the peak that memory may reach.
  static constexpr float kAheadSeconds = 2;
  struct KeptAhead {
    std::shared_ptr<const void> asset;
    float secondsLeft = kAheadSeconds;
  };
  std::vector<KeptAhead> keptAhead_;
};
