// A cell of the touch grid: an image that can be coloured or framed, with its data index as text.
#pragma once

#include <string>

#include "platform/render/material.h"
#include "platform/scene/node.h"
#include "ui/grid/grid_node.h"

class Image;
class Text;

/// Each operation does nothing when the part that it needs is missing.
struct ColorGridNode : GridNode {
  /// The text is on the first child of `touchObj`. The material that its image has now is the frame.
  void Init(Handle<Node> touchObj);

  void UpdateTouchObjPos() const;
  /// Gives the object the cell's size, and the text one to match.
  void UpdateSize() const;
  void UpdateText() const { SetText(std::to_string(dataIndex)); }
  /// The type is half as high as the cell is wide, whatever the argument.
  void ScaleText(float = 1) const;
  void SetText(std::string value) const;
  void SetColor(const Color& color) const;
  void ShowHiddenText(bool isShow) const;
  void ShowHiddenBox(bool isShow) const;

  Handle<Node> obj;
  Handle<Text> text;
  Handle<Image> image;

 private:
  MaterialRef boxMaterial_;
};
