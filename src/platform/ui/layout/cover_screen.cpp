#include "platform/ui/layout/cover_screen.h"

#include "platform/ui/graphics/camera.h"

bool CoverScreen::Update() {
  Node& node = OwnerNode();
  const Vec2 scale = glm::abs(node.WorldScale());
  if (scale.x == 0 || scale.y == 0) return false;

  // A hair larger, so that rounding leaves no seam at the window's edge.
  constexpr float kOverlap = 1;
  const Vec2 window(Screen::Size().width, Screen::Size().height);
  const Vec2 size = (MainView::ScreenToWorld(window) - MainView::ScreenToWorld({0, 0}) + kOverlap) / scale;
  if (size == node.Size()) return false;
  node.SetSize(size);
  return true;
}
