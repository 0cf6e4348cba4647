/*
 * Shows a picture through a window measured in copies of it, cutting the node's rectangle into one
 * quad for each copy that the window touches.
 */
#include "platform/ui/graphics/raw_image.h"

#include "platform/ui/graphics/graphic_properties.h"

void RawImage::Describe(Properties& properties) {
  Graphic::Describe(properties);
  properties("sprite", sprite_);
  properties("offset", offset_);
  properties("repeat", repeat_);
}

void RawImage::SetTexture(TextureRef texture) {
  // A sprite that already uses this texture stays, even if it shows only part of it.
  if (texture != GetTexture()) SetSprite(Sprite::Whole(std::move(texture)));
}

Paint RawImage::UsualPaint() const { return sprite_ ? Paint{&shaders::kPicture, sprite_->texture.get()} : Paint{}; }

// One quad for each copy of the picture, so that a sprite inside an atlas wraps round too.
void RawImage::BuildMesh(Mesh& mesh) {
  const Rect area = OwnerNode().LocalRect();
  const Rect uv = sprite_ ? sprite_->Uv() : kWholeTexture;
  // Whole copies of offset change nothing, and dropping them lets the loops start at copy 0: -0.25
  // becomes 0.75.
  const Rect window{glm::fract(offset_), glm::fract(offset_) + repeat_};
  // `place` divides by the window's size.
  if (window.IsEmpty()) return;

  const auto place = [&](Vec2 point) { return glm::mix(area.min, area.max, (point - window.min) / window.Size()); };
  for (Vec2 copy; copy.y < window.max.y; ++copy.y) {
    for (copy.x = 0; copy.x < window.max.x; ++copy.x) {
      // A window from 0.75 to 1.75 takes the last quarter of copy 0, then three quarters of copy
      // 1.
      const Rect part = window.Intersection({copy, copy + 1.f});
      mesh.AddQuad({place(part.min), place(part.max)}, {uv.At(part.min - copy), uv.At(part.max - copy)}, GetColor(),
                   DetailOf(uv));
    }
  }
}
