// A named part of a texture, with the size at which it is meant to be shown.
#pragma once

#include <memory>
#include <string>

#include "core/geometry.h"
#include "platform/render/texture.h"

struct Sprite;
using SpriteRef = std::shared_ptr<const Sprite>;

struct Sprite {
  std::string name;
  TextureRef texture;
  /// In the texture's pixels, from its TOP left: `min` is the sprite's top-left corner and `max` its bottom-right.
  Rect pixels;
  /// In design units.
  Vec2 size;
  /// The edges that keep their thickness when the sprite is stretched (nine-slice), in design units.
  Insets border;
  Vec2 pivot{0.5f, 0.5f};

  /// The whole texture under its own name, at `pixelsPerUnit` pixels to a design unit.
  static SpriteRef Whole(TextureRef texture, float pixelsPerUnit = 1);

  bool HasBorder() const { return border != Insets{}; }
  /// Texture coordinates: `min` belongs to the sprite's bottom-left corner and `max` to its top-right.
  Rect Uv() const;
};
