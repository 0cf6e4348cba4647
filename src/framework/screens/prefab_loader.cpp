/*
 * Caches one item per address, made on the first request and before its copy exists.
 * isLoadingAsset marks a callback load that is under way and also serves to cancel it: PutAway()
 * clears the flag, and FinishLoad() takes a cleared flag as a cancel. An immediate load can fill
 * the same item meanwhile, so a finished load first checks for a copy that is there already.
 */
#include "framework/screens/prefab_loader.h"

#include <algorithm>

#include "core/helpers/fun_helper.h"
#include "framework/assets/resource_manager.h"
#include "framework/nodes/util.h"

void PrefabLoader::LoadPrefabItem(const GameAsset& asset, const ItemAction& loadCallback) {
  const ItemRef item = TakePrefabItem(asset);
  if (!item || item->instance) return FunHelper::SafeInvoke(loadCallback, item);
  if (item->isLoadingAsset) return;

  item->isLoadingAsset = true;
  // Only the cache holds a loading item, so one that has expired was cancelled, or has gone with this loader.
  const std::weak_ptr<PrefabItem> loading = item;
  LoadPrefab(asset.abName, asset.assetName, [this, loading, loadCallback](Handle<Node> copy) {
    if (const ItemRef wanted = loading.lock()) return FinishLoad(wanted, copy, loadCallback);
    if (copy) copy->Destroy();
  });
}

void PrefabLoader::FinishLoad(const ItemRef& item, const Handle<Node>& copy, const ItemAction& loadCallback) {
  // Reads and clears the flag in one step. It can be clear while the item lives on: a load starts,
  // an immediate one brings a copy, and that copy is hidden. The late copy is then destroyed and
  // nobody is called back.
  const bool isCancelled = !std::exchange(item->isLoadingAsset, false);
  // An immediate load may have overtaken this one; its copy stays.
  if (copy && (isCancelled || item->instance)) copy->Destroy();
  if (isCancelled) return;

  if (!item->instance) item->instance = copy;
  // A failed item leaves the cache, so the next request starts from a new one.
  if (!item->instance) Forget(item);
  FunHelper::SafeInvoke(loadCallback, item->instance ? item : nullptr);
}

PrefabLoader::ItemRef PrefabLoader::LoadPrefabItemSync(const GameAsset& asset) {
  const ItemRef item = TakePrefabItem(asset);
  if (item && !item->instance) item->instance = ResourceManager::I().LoadAsset<Node>(asset);
  return item;
}

PrefabLoader::ItemRef PrefabLoader::FindPrefabItem(const GameAsset& asset) const {
  const auto found = allAssetItems_.find(asset.ToString());
  return found == allAssetItems_.end() ? nullptr : found->second;
}

PrefabLoader::ItemRef PrefabLoader::TakePrefabItem(const GameAsset& asset) {
  if (!asset) return nullptr;
  ItemRef& item = allAssetItems_[asset.ToString()];
  if (!item) item = std::make_shared<PrefabItem>(PrefabItem{.asset = asset});
  return item;
}

void PrefabLoader::DestroyPrefabItem(const GameAsset& asset, const ItemAction& closeBefore, bool isDestroy) {
  const ItemRef item = FindPrefabItem(asset);
  if (!item) return;
  FunHelper::SafeInvoke(closeBefore, item);
  PutAway(item, isDestroy);
  Util::ClearMemory();
}

void PrefabLoader::DestroyAllPrefabItem(const std::vector<GameAsset>& except,
                                        const std::function<bool(const ItemRef&)>& closeBefore, bool isDestroy) {
  std::vector<ItemRef> closed;
  // A copy, since close steps open and close other items.
  for (const auto& [key, item] : std::map(allAssetItems_)) {
    if (std::ranges::count(except, key, &GameAsset::ToString) > 0) continue;
    if (FunHelper::SafeInvoke(closeBefore, item)) closed.push_back(item);
  }
  for (const ItemRef& item : closed) PutAway(item, isDestroy);
  if (!closed.empty()) Util::ClearMemory();
}

void PrefabLoader::PutAway(const ItemRef& item, bool isDestroy) {
  item->isLoadingAsset = false;
  // Without a copy there is nothing to hide, so an item that is still loading leaves the cache
  // even when isDestroy is false.
  if (isDestroy || !item->instance) Forget(item);
  if (!item->instance) return;
  if (isDestroy) {
    item->instance->Destroy();
  } else {
    item->instance->SetActive(false);
  }
}

void PrefabLoader::Forget(const ItemRef& item) {
  // The address may belong to a newer item by now, and that one must stay.
  if (FindPrefabItem(item->asset) == item) allAssetItems_.erase(item->asset.ToString());
}

void PrefabLoader::LoadPrefab(const std::string& abName, const std::string& assetName, Callback<Handle<Node>> func) {
  ResourceManager::I().LoadAsset<Node>(abName, assetName, std::move(func));
}
