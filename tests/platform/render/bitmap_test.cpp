#include "platform/render/bitmap.h"

#include "support/drawing_test.h"

namespace {

TEST(BitmapTest, PngKeepsEveryPixelAndJpegKeepsTheColour) {
  Bitmap bitmap({17, 9}, {200, 100, 50, 255});
  const std::string jpeg = bitmap.EncodeJpeg(95);
  bitmap.At(3, 0) = {10, 20, 30, 40};
  const std::string png = bitmap.EncodePng();

  EXPECT_EQ(Bitmap::PeekSize(png), bitmap.Size());
  EXPECT_EQ(Bitmap::PeekSize(jpeg), bitmap.Size());
  EXPECT_TRUE(std::ranges::equal(Bitmap::Decode(png).value().Pixels(), bitmap.Pixels()));
  EXPECT_THAT(Bitmap::Decode(jpeg).value().At(8, 4), Shows("#c86432"));
}

TEST(BitmapTest, RefusesDamagedAndOversizedFiles) {
  const std::string png = Bitmap({8, 8}).EncodePng();
  std::string oversized = png;
  oversized[16] = '\x7f';
  std::string justOver = png;
  justOver.replace(16, 4, std::string("\0\0\x10\x01", 4));  // 4,097 pixels wide.
  // A chunk after the header that claims two gigabytes, which the decoder would read to its end, past the file's.
  const std::string boastful = png.substr(0, 33) + std::string("\x7f\0\0\0sRGB\0", 9) + png.substr(33);
  for (const std::string& bytes : {std::string(), std::string("not a picture"), png.substr(0, 20), png.substr(0, 40),
                                   oversized, justOver, boastful, Bitmap({8, 8}).EncodeJpeg().substr(0, 30)}) {
    EXPECT_FALSE(Bitmap::Decode(bytes)) << bytes.size() << " bytes";
  }
  EXPECT_TRUE(Bitmap::Decode(Bitmap({Bitmap::kMaxSide, 1}).EncodePng()));
}

}  // namespace
