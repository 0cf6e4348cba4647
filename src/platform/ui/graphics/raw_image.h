// A whole texture, or a sprite, shown through a window that may be moved and may wrap round: scrolling water, tiled
// patterns, video frames.
#pragma once

#include "platform/render/sprite.h"
#include "platform/ui/graphics/graphic.h"

/// Layout: sprite, offset, repeat.
class RawImage : public Graphic {
 public:
  TextureRef GetTexture() const { return sprite_ ? sprite_->texture : nullptr; }
  void SetTexture(TextureRef texture);
  const SpriteRef& GetSprite() const { return sprite_; }
  void SetSprite(SpriteRef sprite) { Change(sprite_, std::move(sprite)); }

  /// The point of the picture at the node's bottom-left corner, in widths and heights of the picture.
  Vec2 UvOffset() const { return offset_; }
  void SetUvOffset(Vec2 offset) { Change(offset_, offset); }
  /// How many times the picture fits across the node and up it.
  void SetRepeat(Vec2 repeat) { Change(repeat_, repeat); }

  Vec2 PreferredSize() const override { return sprite_ ? sprite_->size * repeat_ : Vec2(); }
  void Describe(Properties& properties) override;

 protected:
  void BuildMesh(Mesh& mesh) override;
  Paint UsualPaint() const override;

 private:
  SpriteRef sprite_;
  Vec2 offset_;
  Vec2 repeat_{1, 1};
};
