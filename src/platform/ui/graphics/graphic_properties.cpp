/*
 * Turns layout text into sprite, texture and material references: empty text is accepted, while
 * other text that yields null returns false, with the value already overwritten.
 */
#include "platform/ui/graphics/graphic_properties.h"

#include "platform/assets/assets.h"

bool ParseProperty(std::string_view text, SpriteRef& value, Node&) {
  value = text.empty() ? nullptr : Assets::Resolve<Sprite>(text);
  return value || text.empty();
}

bool ParseProperty(std::string_view text, TextureRef& value, Node&) {
  value = text.empty() ? nullptr : Assets::Resolve<Texture>(text);
  return value || text.empty();
}

bool ParseProperty(std::string_view text, MaterialRef& value, Node&) {
  value = Material::FromShader(text);
  return value || text.empty();
}
