// A shader with values for its named settings. Graphics that share a material can be drawn together.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/render/shader.h"
#include "platform/render/texture.h"

class Material;
using MaterialRef = std::shared_ptr<Material>;

class Material {
 public:
  explicit Material(const Shader& shader = shaders::kPicture) : shader_(&shader) {}

  /// Null for an unknown shader.
  static MaterialRef FromShader(std::string_view shaderName);
  MaterialRef Copy() const { return std::make_shared<Material>(*this); }

  const Shader& GetShader() const { return *shader_; }

  /// 0 until it is set. A setting that the shader does not have is kept, and changes nothing.
  float Float(const std::string& name) const;
  void SetFloat(const std::string& name, float value);
  const std::map<std::string, float>& Floats() const { return floats_; }

  void SetTexture(const std::string& name, TextureRef texture);
  const std::map<std::string, TextureRef>& Textures() const { return textures_; }

  /// When set, it is drawn in place of the graphic's own texture.
  const TextureRef& MainTexture() const { return mainTexture_; }
  void SetMainTexture(TextureRef texture);

  /// The same shader with the same values, which draws alike.
  bool operator==(const Material&) const = default;

 private:
  const Shader* shader_;
  std::map<std::string, float> floats_;
  std::map<std::string, TextureRef> textures_;
  TextureRef mainTexture_;
};
