/*
 * Makes sprites that cover a whole texture, and turns a sprite's pixel rectangle into texture
 * coordinates.
 */
#include "platform/render/sprite.h"

SpriteRef Sprite::Whole(TextureRef texture, float pixelsPerUnit) {
  if (!texture) return nullptr;
  const Vec2 pixels = texture->Size().ToVec2();
  return std::make_shared<const Sprite>(
      Sprite{.name = texture->Name(), .texture = texture, .pixels = {{}, pixels}, .size = pixels / pixelsPerUnit});
}

Rect Sprite::Uv() const {
  if (!texture) return {};
  const Vec2 whole = texture->Size().ToVec2();
  // The vertical axis flips: rows 0 to 25 of 100 become 0.75 to 1.
  return {Vec2(pixels.min.x, whole.y - pixels.max.y) / whole, Vec2(pixels.max.x, whole.y - pixels.min.y) / whole};
}
