/*
 * Rebuilds a material on a newly looked-up shader of the same name, copying its floats, textures
 * and main texture before overwriting the caller's object.
 */
#include "framework/assets/material_refresh.h"

#include "framework/config/logger.h"
#include "platform/render/material.h"

void ResetMaterialShader(Material& material, const std::string& materialName) {
  const std::string shaderName(material.GetShader().name);
  const MaterialRef refreshed = Material::FromShader(shaderName);
  if (!refreshed) return CLoger::LogWarning("unable to refresh shader: " + shaderName + " in material " + materialName);

  for (const auto& [name, value] : material.Floats()) refreshed->SetFloat(name, value);
  for (const auto& [name, texture] : material.Textures()) refreshed->SetTexture(name, texture);
  refreshed->SetMainTexture(material.MainTexture());
  // Comes last, because the lines above still read the old material.
  material = *refreshed;
}
