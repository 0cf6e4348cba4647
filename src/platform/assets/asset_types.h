// The kinds of asset that can be loaded, and how a loaded one is held.
#pragma once

#include <concepts>
#include <memory>
#include <string>

class AudioClip;
class Font;
class LayoutTemplate;
struct Sprite;
class Texture;

/// The contents of a design table, or of a plain file such as a page of text.
struct TextAsset {
  std::string name;
  std::string bytes;
};

template <class T>
concept AssetType = std::same_as<T, LayoutTemplate> || std::same_as<T, Sprite> || std::same_as<T, Texture> ||
    std::same_as<T, AudioClip> || std::same_as<T, Font> || std::same_as<T, TextAsset>;

/// A loaded asset, which stays in memory for as long as it is held. AssetRef<Sprite> is SpriteRef, and so on.
template <AssetType T>
using AssetRef = std::shared_ptr<std::conditional_t<std::same_as<T, Sprite>, const T, T>>;
