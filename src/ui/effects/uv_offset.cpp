/*
 * Moves a picture by writing Offset to its own copy of the graphic's material. OnStart makes the
 * copy, and both the setters and the automatic scrolling in OnUpdate go through ChangetOffset.
 */
#include "ui/effects/uv_offset.h"

#include "platform/scene/frame_time.h"
#include "platform/scene/node.h"
#include "platform/scene/properties.h"
#include "platform/ui/graphics/graphic.h"

void UIUVOffsetCtrl::UpdateOffset() {
  // There is no material before OnStart, or if the graphic had none. An offset set early is still
  // kept in Offset, and OnStart applies it.
  if (!material_) return;
  material_->SetFloat("_OffsetX", Offset.x);
  material_->SetFloat("_OffsetY", Offset.y);
}

void UIUVOffsetCtrl::ChangetOffset(Vec2 offset) {
  Offset = offset;
  UpdateOffset();
}

void UIUVOffsetCtrl::Describe(Properties& properties) {
  properties("Offset", Offset);
  properties("Speed", Speed);
  properties("isAutoAni", isAutoAni);
}

void UIUVOffsetCtrl::OnStart() {
  const Handle<Graphic> graphic = Owner()->Get<Graphic>();
  if (!graphic || !graphic->GetMaterial()) return;
  material_ = graphic->GetMaterial()->Copy();
  graphic->SetMaterial(material_);
  UpdateOffset();
}

void UIUVOffsetCtrl::OnUpdate() {
  // Scaled by the frame time: a speed of 0.5 over a frame of 0.02 seconds adds 0.01.
  if (isAutoAni) ChangetOffset(Offset + Speed * FrameTime::Delta());
}
