/*
 * Finds a material's shader by name, and marks the scene changed when a setting is replaced.
 */
#include "platform/render/material.h"

#include <utility>

#include "platform/scene/scene.h"

MaterialRef Material::FromShader(std::string_view shaderName) {
  const Shader* shader = Shader::Find(shaderName);
  return shader ? std::make_shared<Material>(*shader) : nullptr;
}

float Material::Float(const std::string& name) const {
  const auto found = floats_.find(name);
  return found == floats_.end() ? 0 : found->second;
}

void Material::SetFloat(const std::string& name, float value) {
  // A new name starts at 0, so a first value of 0 is stored without marking a change: Float()
  // already answered 0.
  if (std::exchange(floats_[name], value) != value) Scene::MarkChanged();
}

void Material::SetTexture(const std::string& name, TextureRef texture) {
  textures_[name] = std::move(texture);
  Scene::MarkChanged();
}

void Material::SetMainTexture(TextureRef texture) {
  mainTexture_ = std::move(texture);
  Scene::MarkChanged();
}
