// Addresses of assets and of screens.
#pragma once

#include <any>
#include <string>

struct GameAsset {
  /// The empty address, which stands for no asset.
  GameAsset() = default;
  GameAsset(std::string abName, std::string assetName, std::any data = {})
      : abName(std::move(abName)), assetName(std::move(assetName)), data(std::move(data)) {}

  /// A folder ending in '/', or a path ending in the name of an asset that has a bundle to itself.
  std::string abName;
  /// The name within the folder or bundle; "atlas/sprite" for a sprite of an atlas.
  std::string assetName;
  /// Anything that the address's owner wants to carry with it.
  std::any data;

  /// For screens: whether the stack rewrites the sorting orders, rather than leaving them as authored.
  bool NeedUpdateRenderIndex = true;
  /// For screens: whether this one can be UIManager::NowMajorUI().
  bool IsMajorUI = false;

  explicit operator bool() const { return !abName.empty() || !assetName.empty(); }
  bool operator==(const GameAsset& other) const { return abName == other.abName && assetName == other.assetName; }
  /// Both parts joined and in lower case: the key that the screen stack caches by.
  std::string ToString() const;
};

/// The address of a screen. It adds no fields, so it can be kept as a GameAsset without losing anything.
struct UIGameAsset : GameAsset {
  UIGameAsset() = default;
  UIGameAsset(std::string abName, std::string assetName, bool needUpdateRenderIndex, bool isMajorUI = false)
      : GameAsset(std::move(abName), std::move(assetName)) {
    NeedUpdateRenderIndex = needUpdateRenderIndex;
    IsMajorUI = isMajorUI;
  }
};
