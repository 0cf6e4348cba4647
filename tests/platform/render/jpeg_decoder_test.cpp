#include "platform/render/jpeg_decoder.h"

#include "support/drawing_test.h"
#include "support/plain_jpeg.h"

namespace {

TEST(JpegDecoderTest, AFileThatKeepsEveryBlockIsRefusedPastItsBoundWhateverItsScans) {
  constexpr int kSide = 1000;
  // Held whole, its blocks take 3 MB: a sample of two bytes for each pixel and for each of two quarter-size colours.
  // In one scan it needs a few rows of them.
  constexpr std::size_t kBound = 2 << 20;
  struct Case {
    JpegScans scans;
    bool isWithinBound;
  };
  for (const auto& [scans, isWithinBound] :
       {Case{JpegScans::kOne, true}, {JpegScans::kProgressive, false}, {JpegScans::kEachColour, false}}) {
    const std::string bytes = PlainJpeg(kSide, kSide, scans);
    Bitmap picture({kSide, kSide});
    EXPECT_EQ(JpegDecoder(bytes, kBound).Read(picture), isWithinBound) << static_cast<int>(scans);
    ASSERT_TRUE(JpegDecoder(bytes).Read(picture));
    EXPECT_THAT(picture.At(kSide - 1, kSide - 1), Shows("#c86464"));
  }
}

}  // namespace
