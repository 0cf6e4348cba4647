/*
 * Sizes a camera to the window and reads back what was drawn there. PixelAt keeps the last frame
 * and reads the window again after a new drawing, SpriteOf paints test pictures, and Shows checks
 * a sampled colour.
 */
#include "support/drawing_test.h"

#include "platform/ui/graphics/camera.h"

DrawingTest::DrawingTest() { Node::Create("Camera")->Add<Camera>()->SetOrthographicSize(kSide / 2); }

Pixel DrawingTest::PixelAt(int x, int y) {
  if (renderer.DrawIfChanged() || frame_.Pixels().empty()) frame_ = window.ReadPixels();
  // The world's origin is mid-window and bitmap rows count downwards: (0, 0) is column 100, row
  // 99, so x and y may run from -100 to 99.
  return frame_.At(kSide / 2 + x, kSide / 2 - 1 - y);
}

Sprite DrawingTest::SpriteOf(const std::vector<std::string>& rows, int pixelsPerLetter) {
  const std::map<char, Pixel> palette{{'R', {255, 0, 0, 255}},
                                      {'G', {0, 255, 0, 255}},
                                      {'B', {0, 0, 255, 255}},
                                      {'W', {255, 255, 255, 255}},
                                      {'.', {}}};
  // The first row sets the width, so the others must be at least as long.
  Bitmap bitmap({static_cast<int>(rows[0].size()) * pixelsPerLetter, static_cast<int>(rows.size()) * pixelsPerLetter});
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x)
      bitmap.At(x, y) = palette.at(rows[y / pixelsPerLetter][x / pixelsPerLetter]);
  }
  return *Sprite::Whole(Texture::FromBitmap(std::move(bitmap)));
}

testing::Matcher<Pixel> Shows(std::string_view color) {
  constexpr int kRounding = 2;
  // An int lets the bounds leave a byte's range: 0 accepts -2 to 2 without wrapping.
  const auto near = [](int value) {
    return testing::AllOf(testing::Ge(value - kRounding), testing::Le(value + kRounding));
  };
  const Pixel wanted = Pixel::From(Color::Parse(color).value());
  return testing::FieldsAre(near(wanted.r), near(wanted.g), near(wanted.b), near(wanted.a));
}

void PrintTo(const Pixel& pixel, std::ostream* out) {
  *out << "rgba(" << +pixel.r << ", " << +pixel.g << ", " << +pixel.b << ", " << +pixel.a << ")";
}
