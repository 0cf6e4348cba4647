/*
 * Sets the texts and images of a small icon-and-amount widget, whichever nodes they sit on. Each
 * member setter first calls Init(), which settles the two node lists, and then applies its change
 * to the whole list. The static setters take a node, get or add the component there and pass the
 * call on.
 */
#include "ui/text/icon_value.h"

#include <utility>

#include "framework/nodes/appearance.h"
#include "platform/scene/properties.h"

namespace {

template <class T>
std::vector<Handle<Node>> NodesNamed(const Node& root, std::string_view name) {
  std::vector<Handle<Node>> found;
  for (Node* node : root.Tree()) {
    // The name alone is not enough: a container that is also called "Value" but has no Text is
    // passed over.
    if (node->Name() == name && node->Get<T>()) found.emplace_back(node);
  }
  return found;
}

void SetAllActive(const std::vector<Handle<Node>>& nodes, bool active) {
  for (const Handle<Node>& node : nodes) {
    if (node) node->SetActive(active);
  }
}

}  // namespace

void IconValueCtrl::Describe(Properties& properties) {
  properties("valueTexts", valueTexts_);
  properties("iconImages", iconImages_);
}

void IconValueCtrl::Init() {
  // The flag is set by the same call that tests it, so the search runs once, whether OnAwake() or
  // a setter comes first. Nodes that are added under the owner later are not picked up.
  if (std::exchange(isInit_, true)) return;
  // A list that the layout has filled is kept as it is; the two lists are decided separately.
  if (valueTexts_.empty()) valueTexts_ = NodesNamed<Text>(OwnerNode(), "Value");
  if (iconImages_.empty()) iconImages_ = NodesNamed<Image>(OwnerNode(), "Icon");
}

void IconValueCtrl::SetValue(const std::string& text) {
  Init();
  for (const Handle<Node>& value : valueTexts_) TransformExtensions::SetTextString(value, text);
}

void IconValueCtrl::SetActiveValue(bool active) {
  Init();
  SetAllActive(valueTexts_, active);
}

void IconValueCtrl::SetIcon(const SpriteRef& sprite) {
  Init();
  for (const Handle<Node>& icon : iconImages_) TransformExtensions::SetImageSprite(icon, sprite);
}

void IconValueCtrl::SetActiveIcon(bool active) {
  Init();
  SetAllActive(iconImages_, active);
}

Handle<IconValueCtrl> IconValueCtrl::GetValueButtonCtrl(const Handle<Node>& transform) {
  return transform ? transform->GetOrAdd<IconValueCtrl>() : nullptr;
}

void IconValueCtrl::SetValue(const Handle<Node>& transform, const std::string& text) {
  if (transform) GetValueButtonCtrl(transform)->SetValue(text);
}

void IconValueCtrl::SetActiveValue(const Handle<Node>& transform, bool active) {
  if (transform) GetValueButtonCtrl(transform)->SetActiveValue(active);
}

void IconValueCtrl::SetIcon(const Handle<Node>& transform, const SpriteRef& sprite) {
  if (transform) GetValueButtonCtrl(transform)->SetIcon(sprite);
}

void IconValueCtrl::SetActiveIcon(const Handle<Node>& transform, bool active) {
  if (transform) GetValueButtonCtrl(transform)->SetActiveIcon(active);
}

void IconValueCtrl::SetIconValue(const Handle<Node>& transform, const SpriteRef& sprite, const std::string& text) {
  SetIcon(transform, sprite);
  SetValue(transform, text);
}
