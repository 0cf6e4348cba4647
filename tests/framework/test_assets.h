// The framework tests' own assets, loose or as bundles.
#pragma once

#include <filesystem>

#include "framework/assets/game_asset.h"
#include "framework/config/app_configs.h"
#include "framework/config/folder_layout.h"
#include "platform/assets/assets.h"
#include "platform/device/folders.h"

inline const GameAsset kDialog("Tests/Stack/Dialog", "Dialog");
inline const UIGameAsset kMap("Tests/Stack/Map", "Map", /*needUpdateRenderIndex=*/true, /*isMajorUI=*/true);
inline const GameAsset kShop("Tests/Stack/Shop", "Shop");

/// In bundle mode they are installed as if downloaded, and the loose ones stay out of reach.
inline void UseTestAssets(bool bundleMode) {
  AppConfigs::I().BundleMode = bundleMode;
  if (!bundleMode) return Assets::AddTestContent();

  std::filesystem::create_directories(CFDefine::ResDir());
  for (const auto& entry : std::filesystem::directory_iterator(Folders::Shipped().parent_path() / "test-assets")) {
    if (entry.is_regular_file()) std::filesystem::copy(entry, CFDefine::ResDir());
  }
}
