/*
 * Measures a node in window pixels and gathers what its text, image and control show at this
 * moment.
 */
#include "drive/node_report.h"

#include "platform/render/screen.h"
#include "platform/ui/controls/control.h"
#include "platform/ui/graphics/camera.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/text.h"

NodeReport NodeReport::Of(const Node& node) {
  const Affine toPixels = MainView::WorldToPixels() * node.WorldTransform();
  const Rect pixels = toPixels.Bounds(node.LocalRect());
  // Up to here y counts upwards, so the top edge is max.y. In a window 750 high, a top edge at 700
  // becomes 50.
  NodeReport report{node.Id(), node.Path(), FlipY({pixels.min.x, pixels.max.y}), pixels.Size()};

  if (const auto text = node.Get<Text>(); text && text->IsRunning()) {
    report.text = text->PlainText();
    if (const Rect ink = text->InkRect(); !ink.IsEmpty()) {
      const Rect inkPixels = toPixels.Bounds(ink);
      report.ink = {FlipY({inkPixels.min.x, inkPixels.max.y}), inkPixels.Size()};
    }
  }
  if (const auto image = node.Get<Image>(); image && image->IsRunning() && image->ShownSprite()) {
    report.sprite = image->ShownSprite()->name;
  }
  // Stays unset without a control, which is not the same as false.
  if (const auto control = node.Get<Control>()) report.button = control->IsInteractable();
  return report;
}

Vec2 FlipY(Vec2 point) { return {point.x, Screen::Size().ToVec2().y - point.y}; }
