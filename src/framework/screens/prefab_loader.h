// The base of services that keep one live copy of each layout, and hide or destroy it when it is no longer wanted.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/callback.h"
#include "framework/assets/game_asset.h"
#include "platform/scene/node.h"

struct PrefabItem {
  GameAsset asset;
  /// Run each time the copy is shown.
  Callback<Handle<Node>> onCreate;
  Handle<Node> instance;
  Handle<Node> parent;
  /// Adds the component that the copy must carry, when it lacks it.
  Callback<Node&> addComponent;
  bool isLoadingAsset = false;
};

class PrefabLoader {
 protected:
  using ItemRef = std::shared_ptr<PrefabItem>;
  using ItemAction = Callback<const ItemRef&>;

  /// Loads or reuses the one copy, and calls back with its item, or with null on failure. While a load is under way,
  /// further calls are dropped unanswered, which absorbs double taps.
  void LoadPrefabItem(const GameAsset& asset, const ItemAction& loadCallback);
  /// Null for the empty address; the item has no copy when the load failed.
  ItemRef LoadPrefabItemSync(const GameAsset& asset);
  ItemRef FindPrefabItem(const GameAsset& asset) const;

  /// Runs `closeBefore`, then destroys and forgets the copy, or hides it. A load that is under way is cancelled.
  void DestroyPrefabItem(const GameAsset& asset, const ItemAction& closeBefore, bool isDestroy);
  /// The same for every item that is not excepted and for which `closeBefore` answers true.
  void DestroyAllPrefabItem(const std::vector<GameAsset>& except,
                            const std::function<bool(const ItemRef&)>& closeBefore, bool isDestroy);

  /// A new copy at every call, outside the cache.
  static void LoadPrefab(const std::string& abName, const std::string& assetName, Callback<Handle<Node>> func);

 private:
  ItemRef TakePrefabItem(const GameAsset& asset);
  void FinishLoad(const ItemRef& item, const Handle<Node>& copy, const ItemAction& loadCallback);
  void PutAway(const ItemRef& item, bool isDestroy);
  void Forget(const ItemRef& item);

  std::map<std::string, ItemRef> allAssetItems_;
};
