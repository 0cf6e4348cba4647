/*
 * Looks up the world root, keeps it until it is gone, and moves each loaded copy under its parent
 * before the caller gets it.
 */
#include "framework/screens/scene_objects.h"

namespace {

struct CachedRoot {
  Handle<Node> node;
};

}  // namespace

Handle<Node> D3GameManager::Root() {
  Handle<Node>& root = RunState<CachedRoot>().node;
  if (!root) root = Scene::FindNode("3DGameRoot");
  return root;
}

void D3GameManager::Create(const GameAsset& asset, Callback<Handle<Node>> callback, Handle<Node> parent) {
  // The parent is chosen at the request, not when the load ends.
  LoadPrefabItem(asset, [callback, target = parent ? parent : Root()](const ItemRef& item) {
    if (!item) return;
    item->instance->SetParent(target);
    callback(item->instance);
  });
}
