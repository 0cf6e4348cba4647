// Small components that dress the graphic of their node in a material. A sprite that a material reads as a whole must
// have a texture of its own (format="texture").
#pragma once

#include "platform/render/material.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"

/// Switches an image between its usual look and a frame. Layout: boxlineMatri, as in "BoxLine".
class DrawBoxLine : public Component {
 public:
  void ShowBoxLine();
  void ClearnBoxLine();
  void SetBoxlineMatri(MaterialRef material, bool isShow = false);
  /// Tells the frame the image's width over its height, so that it is equally thick all round.
  void UpdateScaleRate(float rate);

  void Describe(Properties& properties) override;

 private:
  MaterialRef boxlineMatri_;
};

/// Gives a particle graphic the texture of a sprite. Layout: sprite.
class SetUIEffectTexture : public Component {
 public:
  void Describe(Properties& properties) override;

  SpriteRef sprite;

 protected:
  void OnStart() override;
};

/// A band of light that sweeps over an image for ever, and so keeps the screen redrawing. Layout: the public fields.
class ButtonFlashEffect : public Component {
 public:
  void Describe(Properties& properties) override;

  MaterialRef LightMaterial = std::make_shared<Material>(shaders::kLightBand);
  SpriteRef LightSprite;
  /// The band moves by these shares of the picture, times MoveSpeed, in a second.
  float OffsetX = 0;
  float OffsetY = 0;
  float MoveSpeed = 1;
  float LightAlpha = 1;

 protected:
  void OnStart() override;
};
