// Scrolls the picture of the graphic on its node, which needs the material "UvOffset".
#pragma once

#include "platform/render/material.h"
#include "platform/scene/component.h"

/// Layout: Offset, Speed, isAutoAni.
class UIUVOffsetCtrl : public Component {
 public:
  /// Shows `Offset`.
  void UpdateOffset();
  void ChangetOffset(Vec2 offset);
  void ChangeOffsetX(float x) { ChangetOffset({x, Offset.y}); }
  void ChangeOffsetY(float y) { ChangetOffset({Offset.x, y}); }

  void Describe(Properties& properties) override;

  /// In widths and heights of the picture.
  Vec2 Offset;
  /// What `Offset` gains each second while `isAutoAni` is on.
  Vec2 Speed;
  bool isAutoAni = false;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  /// A copy, so that other graphics with the same material stay still.
  MaterialRef material_;
};
