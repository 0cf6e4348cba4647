// A picture file, as a player drops it or a server sends an avatar. The size read from the header must be the size
// that decoding gives, so that a picture can be refused before it is decoded, as the game refuses one larger than an
// avatar: a few kilobytes can claim 8192 pixels a side.
#include "fuzz/harness.h"
#include "platform/render/bitmap.h"

namespace {
constexpr int kLargestDecodedSide = 1024;
}

std::vector<std::string> Seeds() {
  std::vector<std::string> seeds = ShippedFiles(".png");
  for (std::string& jpeg : ShippedFiles(".jpg")) seeds.push_back(std::move(jpeg));
  seeds.push_back(Bitmap({3, 2}, {10, 20, 30, 40}).EncodePng());
  seeds.push_back(Bitmap({5, 7}, {200, 100, 50, 255}).EncodeJpeg());
  return seeds;
}

void Fuzz(std::string_view bytes) {
  const std::optional<PixelSize> stated = Bitmap::PeekSize(bytes);
  if (!stated) return Require(!Bitmap::Decode(bytes), "a picture that decodes states its size");
  if (stated->width > kLargestDecodedSide || stated->height > kLargestDecodedSide) return;
  const std::optional<Bitmap> picture = Bitmap::Decode(bytes);
  if (!picture) return;
  Require(picture->Width() == stated->width && picture->Height() == stated->height, "the stated size is the real one");
  Require(picture->Width() <= Bitmap::kMaxSide && picture->Height() <= Bitmap::kMaxSide, "no side is over the limit");
  Require(std::ssize(picture->Pixels()) == std::int64_t{picture->Width()} * picture->Height(), "every pixel is there");
}
