/*
 * Sets text, sprites, colours and on/off children on a node. The SetChild functions build a list
 * with Family and apply the single-node function to each entry, so both forms treat a node alike.
 */
#include "framework/nodes/appearance.h"

#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/text.h"

namespace TransformExtensions {
namespace {

// The node itself comes first, and grandchildren are not included. A null parent gives an empty
// list, so the SetChild forms then do nothing.
std::vector<Handle<Node>> Family(const Handle<Node>& parent, bool withParent) {
  if (!parent) return {};
  std::vector<Handle<Node>> nodes = parent->Children();
  if (withParent) nodes.insert(nodes.begin(), parent);
  return nodes;
}

}  // namespace

void SetTextString(const Handle<Node>& obj, const std::string& text) {
  if (const auto label = obj->Get<Text>()) label->SetText(text);
}

void SetChildTextString(const Handle<Node>& parent, const std::string& text, bool setParent) {
  for (const Handle<Node>& node : Family(parent, setParent)) SetTextString(node, text);
}

void SetImageSprite(const Handle<Node>& obj, const SpriteRef& sprite, bool setNativeSize) {
  const auto image = obj->Get<Image>();
  if (!image) return;
  image->SetSprite(sprite);
  // Called after the sprite is set, so that the size is that of the new sprite.
  if (setNativeSize) image->SetNativeSize();
}

void SetChildImageSprite(const Handle<Node>& parent, const SpriteRef& sprite, bool setNativeSize, bool setParent) {
  for (const Handle<Node>& node : Family(parent, setParent)) SetImageSprite(node, sprite, setNativeSize);
}

void SetGraphicColor(const Handle<Node>& obj, const Color& color) {
  // A hit area is a graphic too, but shows nothing.
  for (const Handle<Graphic>& graphic : obj->GetAll<Graphic>()) {
    // Stops at the first graphic that is not a hit area, so on a node that carries several the
    // later ones keep their colours.
    if (!graphic.As<HitArea>()) return graphic->SetColor(color);
  }
}

void SetChildGraphicColor(const Handle<Node>& parent, const Color& color, bool setParent) {
  for (const Handle<Node>& node : Family(parent, setParent)) SetGraphicColor(node, color);
}

void SwapState(const Handle<Node>& button, bool isOn) {
  TogleState(button, isOn);
  button->Require("Off")->SetActive(!isOn);
}

void TogleState(const Handle<Node>& button, bool isOn) { button->Require("On")->SetActive(isOn); }

}  // namespace TransformExtensions
