/*
 * Passes a cell's position, size and index on to its scene object, whose parts Init() looks up
 * once.
 */
#include "ui/grid/color_grid_node.h"

#include <cmath>

#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/text.h"

void ColorGridNode::Init(Handle<Node> touchObj) {
  // The position and data index must be set by now, as both are shown at the end.
  obj = std::move(touchObj);
  text = obj->ChildCount() > 0 ? obj->Child(0)->Get<Text>() : nullptr;
  image = obj->Get<Image>();
  // Kept because hiding the frame clears the image's material, and showing it again needs the old
  // one.
  if (image) boxMaterial_ = image->GetMaterial();
  UpdateTouchObjPos();
  UpdateText();
}

void ColorGridNode::UpdateTouchObjPos() const {
  if (obj) obj->SetLocalPosition(pos);
}

void ColorGridNode::UpdateSize() const {
  if (obj) obj->SetSize({width, height});
  ScaleText();
}

void ColorGridNode::ScaleText(float) const {
  if (text) text->SetFontSize(std::nearbyint(width / 2));
}

void ColorGridNode::SetText(std::string value) const {
  if (text) text->SetText(std::move(value));
}

void ColorGridNode::SetColor(const Color& color) const {
  if (image) image->SetColor(color);
}

void ColorGridNode::ShowHiddenText(bool isShow) const {
  if (text) text->Owner()->SetActive(isShow);
}

void ColorGridNode::ShowHiddenBox(bool isShow) const {
  if (image) image->SetMaterial(isShow ? boxMaterial_ : nullptr);
}
