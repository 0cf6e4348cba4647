/*
 * Each component looks up the graphic on its own node and does nothing if it is not there.
 * DrawBoxLine hands its material over as it is and can take it off again. The other two run once
 * at the start and write their settings into a copy, which they then give to the graphic.
 */
#include "ui/effects/materials/material_effects.h"

#include "platform/ui/graphics/graphic_properties.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/particle_graphic.h"

void DrawBoxLine::Describe(Properties& properties) { properties("boxlineMatri", boxlineMatri_); }

void DrawBoxLine::ShowBoxLine() {
  if (const Handle<Image> image = OwnerNode().Get<Image>(); image && boxlineMatri_) image->SetMaterial(boxlineMatri_);
}

void DrawBoxLine::ClearnBoxLine() {
  if (const Handle<Image> image = OwnerNode().Get<Image>()) image->SetMaterial(nullptr);
}

void DrawBoxLine::SetBoxlineMatri(MaterialRef material, bool isShow) {
  // Without `isShow` the image keeps the material it has, and the new one appears at the next
  // ShowBoxLine().
  boxlineMatri_ = std::move(material);
  if (isShow) ShowBoxLine();
}

void DrawBoxLine::UpdateScaleRate(float rate) {
  const Handle<Image> image = OwnerNode().Get<Image>();
  // The rate goes to the material the image has at this moment, not to boxlineMatri_, so the frame
  // has to be shown before this call for the rate to reach it.
  if (image && image->GetMaterial()) image->GetMaterial()->SetFloat("_ScaleRate", rate);
}

void SetUIEffectTexture::Describe(Properties& properties) { properties("sprite", sprite); }

void SetUIEffectTexture::OnStart() {
  const Handle<ParticleGraphic> particles = OwnerNode().Get<ParticleGraphic>();
  if (!sprite || !particles) return;
  // The texture is set on a copy, so that other users of the same material keep theirs. A graphic
  // without a material gets a new one.
  const MaterialRef material =
      particles->GetMaterial() ? particles->GetMaterial()->Copy() : std::make_shared<Material>();
  material->SetMainTexture(sprite->texture);
  particles->SetMaterial(material);
}

void ButtonFlashEffect::Describe(Properties& properties) {
  properties("LightMaterial", LightMaterial);
  properties("LightSprite", LightSprite);
  properties("OffsetX", OffsetX);
  properties("OffsetY", OffsetY);
  properties("MoveSpeed", MoveSpeed);
  properties("LightAlpha", LightAlpha);
}

void ButtonFlashEffect::OnStart() {
  const Handle<Image> image = OwnerNode().Get<Image>();
  if (!image || !LightMaterial || !LightSprite) return;
  // The fields are read here once. Changing them after the start does not alter the band, because
  // the image draws with this copy.
  const MaterialRef light = LightMaterial->Copy();
  light->SetTexture("_SourceNewTex_1", LightSprite->texture);
  light->SetFloat("AnimatedMouvementUV_X_1", OffsetX);
  light->SetFloat("AnimatedMouvementUV_Y_1", OffsetY);
  light->SetFloat("AnimatedMouvementUV_Speed_1", MoveSpeed);
  light->SetFloat("_Add_Fade_1", LightAlpha);
  image->SetMaterial(light);
}
