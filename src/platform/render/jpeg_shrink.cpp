// Decoding a JPEG file shrunk, which its decoder does as it goes, so that a photo larger than any picture that the game
// accepts can still be used at the size that it is needed.
#include <algorithm>

#include "platform/render/bitmap.h"
#include "platform/render/jpeg_decoder.h"

namespace {
/// The library scales by eighths; these are the steps that keep whole blocks.
constexpr int kShrinkSteps[] = {8, 4, 2, 1};
}  // namespace

std::optional<Bitmap> Bitmap::DecodeShrunk(std::string_view bytes, int leastSide) {
  if (!IsJpeg(bytes)) return PeekSize(bytes) ? Decode(bytes) : std::nullopt;
  JpegDecoder jpeg(bytes);
  const std::optional<PixelSize> stored = jpeg.ReadHeader();
  if (!stored) return std::nullopt;
  const int shorter = std::min(stored->width, stored->height);
  const auto step =
      std::ranges::find_if(kShrinkSteps, [&](int step) { return (shorter + step - 1) / step >= leastSide; });
  const PixelSize size = jpeg.Shrink(step == std::end(kShrinkSteps) ? 1 : *step);
  const auto [shortSide, longSide] = std::minmax(size.width, size.height);
  if (shortSide < 1 || longSide > kMaxSide) return std::nullopt;
  Bitmap bitmap(size);
  if (!jpeg.Read(bitmap)) return std::nullopt;
  return bitmap;
}
