// The fixture of tests that look at drawn pixels: a small window without a display, one pixel to a design unit.
#pragma once

#include <gmock/gmock.h>

#include "platform/render/sprite.h"
#include "platform/render/window.h"
#include "platform/ui/graphics/scene_renderer.h"
#include "support/scene_test.h"

class DrawingTest : public SceneTest {
 protected:
  static constexpr int kSide = 200;

  DrawingTest();

  /// Draws the scene, and answers the pixel whose bottom-left corner is at that point of the world.
  Pixel PixelAt(int x, int y);

  /// A sprite with one unit to a pixel. Each letter is a square: Red, Green, Blue, White, or '.' for clear.
  static Sprite SpriteOf(const std::vector<std::string>& rows, int pixelsPerLetter = 10);

  Window window{{.size = {kSide, kSide}, .offscreen = true}};
  SceneRenderer renderer;

 private:
  Bitmap frame_;
};

/// Matches a pixel of that colour ("#rrggbb"), give or take rounding.
testing::Matcher<Pixel> Shows(std::string_view color);

void PrintTo(const Pixel& pixel, std::ostream* out);
