// Keeps one copy of each layout that belongs in the world rather than on the screen stack.
#pragma once

#include "framework/screens/prefab_loader.h"
#include "framework/services/service.h"

class D3GameManager : public SingleObject<D3GameManager>, private PrefabLoader {
 public:
  /// The node "3DGameRoot", when the scene has one.
  static Handle<Node> Root();

  /// Puts the layout's one copy under `parent`, or under the root, and calls back with it unless the load fails.
  void Create(const GameAsset& asset, Callback<Handle<Node>> callback = {}, Handle<Node> parent = {});
  void Destroy(const GameAsset& asset, bool isDestroy) { DestroyPrefabItem(asset, {}, isDestroy); }
};
