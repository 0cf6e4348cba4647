// Filling in what a node shows. A node without the component in question is left alone.
#pragma once

#include <string>

#include "platform/render/sprite.h"
#include "platform/scene/node.h"

/// The SetChild forms reach the direct children, and with `setParent` the node itself.
namespace TransformExtensions {

void SetTextString(const Handle<Node>& obj, const std::string& text);
void SetChildTextString(const Handle<Node>& parent, const std::string& text, bool setParent = true);
void SetImageSprite(const Handle<Node>& obj, const SpriteRef& sprite, bool setNativeSize = true);
void SetChildImageSprite(const Handle<Node>& parent, const SpriteRef& sprite, bool setNativeSize = true,
                         bool setParent = true);
void SetGraphicColor(const Handle<Node>& obj, const Color& color);
void SetChildGraphicColor(const Handle<Node>& parent, const Color& color, bool setParent = true);

/// Shows the child "On" or the child "Off" of a two-state button. Both must exist.
void SwapState(const Handle<Node>& button, bool isOn);
/// Shows or hides only "On".
void TogleState(const Handle<Node>& button, bool isOn);

}  // namespace TransformExtensions
