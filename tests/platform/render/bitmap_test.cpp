#include "platform/render/bitmap.h"

#include "support/drawing_test.h"
#include "support/plain_jpeg.h"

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

TEST(BitmapTest, AJpegIsShrunkAsItIsDecodedWhileAPngMustFitAsItIs) {
  struct Case {
    std::string bytes;
    std::optional<PixelSize> decoded;
  };
  const Case cases[] = {
      // A phone's photo comes down by an eighth, as far as the shorter side allows.
      {PlainJpeg(8000, 6000), PixelSize{1000, 750}},
      {PlainJpeg(1200, 900), PixelSize{300, 225}},
      {PlainJpeg(1200, 900, JpegScans::kProgressive), PixelSize{300, 225}},
      {PlainJpeg(300, 200), PixelSize{300, 200}},
      // An eighth of it is still longer than a picture may be.
      {PlainJpeg(40000, 300), std::nullopt},
      {PlainJpeg(8000, 6000).substr(0, 2000), std::nullopt},
      {Bitmap({Bitmap::kMaxSide, 8}).EncodePng(), PixelSize{Bitmap::kMaxSide, 8}},
  };
  for (const Case& shrunk : cases) {
    const std::optional<Bitmap> bitmap = Bitmap::DecodeShrunk(shrunk.bytes, 200);
    EXPECT_EQ(bitmap ? std::optional(bitmap->Size()) : std::nullopt, shrunk.decoded) << shrunk.bytes.size() << " bytes";
  }
  EXPECT_THAT(Bitmap::DecodeShrunk(PlainJpeg(8000, 6000), 200)->At(500, 400), Shows("#c86464"));
}

}  // namespace
