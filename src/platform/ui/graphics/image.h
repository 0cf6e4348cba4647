// A sprite, or a plain colour, over a node's rectangle: stretched, nine-sliced, fitted, or filled part of the way.
#pragma once

#include <optional>

#include "core/enum_names.h"
#include "platform/render/sprite.h"
#include "platform/ui/graphics/graphic.h"

enum class FillMethod { None, Horizontal, Vertical, Radial };

constexpr auto NamesOf(FillMethod) {
  return NameTable<FillMethod>({{FillMethod::None, "none"},
                                {FillMethod::Horizontal, "horizontal"},
                                {FillMethod::Vertical, "vertical"},
                                {FillMethod::Radial, "radial"}});
}

/// How a sprite meets a rectangle of another shape.
enum class ImageFit {
  /// Takes the rectangle's shape; a sprite with a border is nine-sliced.
  Stretch,
  /// Keeps its own shape, as large as fits inside.
  Contain,
  /// Keeps its own shape and covers the rectangle; what sticks out is cut off.
  Cover,
};

constexpr auto NamesOf(ImageFit) {
  return NameTable<ImageFit>(
      {{ImageFit::Stretch, "stretch"}, {ImageFit::Contain, "contain"}, {ImageFit::Cover, "cover"}});
}

/// Layout: sprite, fit, borderScale, fill, amount, reverse, startAngle. On a node that has been given no size, the
/// image takes its sprite's when it wakes.
class Image : public Graphic {
 public:
  const SpriteRef& GetSprite() const { return sprite_; }
  void SetSprite(SpriteRef sprite) { Change(sprite_, std::move(sprite)); }
  /// Shown in place of the image's own sprite until it is cleared.
  void SetOverrideSprite(SpriteRef sprite) { Change(overrideSprite_, std::move(sprite)); }
  const SpriteRef& ShownSprite() const { return overrideSprite_ ? overrideSprite_ : sprite_; }

  /// Gives the node the size of the shown sprite, when there is one.
  void SetNativeSize();
  Vec2 PreferredSize() const override;

  void SetFit(ImageFit fit) { Change(fit_, fit); }
  /// Makes the border of a nine-slice thicker or thinner than it was drawn.
  void SetBorderScale(float scale) { Change(borderScale_, scale); }

  FillMethod GetFillMethod() const { return fillMethod_; }
  /// Fills run rightward, upward or clockwise, unless `reverse` is set.
  void SetFillMethod(FillMethod method, bool reverse = false);
  float FillAmount() const { return fillAmount_; }
  /// Clamped to 0..1.
  void SetFillAmount(float amount);

  void Describe(Properties& properties) override;

 protected:
  void OnAwake() override;
  void BuildMesh(Mesh& mesh) override;
  Paint UsualPaint() const override;

 private:
  void ApplyFill(Mesh& mesh, const Rect& area) const;

  SpriteRef sprite_;
  SpriteRef overrideSprite_;
  ImageFit fit_ = ImageFit::Stretch;
  float borderScale_ = 1;
  FillMethod fillMethod_ = FillMethod::None;
  float fillAmount_ = 1;
  bool reverseFill_ = false;
  /// Where a radial fill begins, in degrees clockwise from the top.
  float startAngle_ = 0;
};
