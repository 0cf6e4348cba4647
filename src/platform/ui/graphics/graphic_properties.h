// Lets layouts name sprites, textures and materials in the settings of any component.
#pragma once

#include "platform/render/material.h"
#include "platform/render/sprite.h"
#include "platform/scene/properties.h"

/// An asset's address; "" stands for none.
bool ParseProperty(std::string_view text, SpriteRef& value, Node& node);
bool ParseProperty(std::string_view text, TextureRef& value, Node& node);
/// The name of a shader, of which a new material is made; "" stands for none.
bool ParseProperty(std::string_view text, MaterialRef& value, Node& node);
