// Decoding a JPEG file shrunk, which its decoder does as it goes, so that a photo larger than any picture that the game
// accepts can still be used at the size that it is needed.
#include <algorithm>

#include "platform/render/bitmap.h"
#include "platform/render/jpeg_errors.h"

namespace {

/// The library scales by eighths; these are the steps that keep whole blocks.
constexpr int kShrinkSteps[] = {8, 4, 2, 1};

/// Each method marks where the library's report of damage jumps back to.
class ShrinkingJpeg {
 public:
  explicit ShrinkingJpeg(std::string_view bytes) {
    JumpOnDamage(jpeg_, errors_, onError_);
    jpeg_create_decompress(&jpeg_);
    jpeg_mem_src(&jpeg_, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  }
  ShrinkingJpeg(const ShrinkingJpeg&) = delete;
  ShrinkingJpeg& operator=(const ShrinkingJpeg&) = delete;
  ~ShrinkingJpeg() { jpeg_destroy_decompress(&jpeg_); }

  /// Reads the header and chooses the step. False for a damaged file.
  bool Plan(int leastSide, PixelSize& size) {
    if (setjmp(onError_) != 0) return false;
    jpeg_read_header(&jpeg_, TRUE);
    const auto shorter = static_cast<int>(std::min(jpeg_.image_width, jpeg_.image_height));
    int step = 1;
    for (const int candidate : kShrinkSteps) {
      if ((shorter + candidate - 1) / candidate >= leastSide) {
        step = candidate;
        break;
      }
    }
    jpeg_.scale_num = 1;
    jpeg_.scale_denom = static_cast<unsigned>(step);
    jpeg_.out_color_space = JCS_EXT_RGBA;
    jpeg_calc_output_dimensions(&jpeg_);
    size = {static_cast<int>(jpeg_.output_width), static_cast<int>(jpeg_.output_height)};
    return true;
  }

  /// Into a bitmap of the planned size, which is fully opaque. False for a damaged file.
  bool Read(Bitmap& bitmap) {
    if (setjmp(onError_) != 0) return false;
    jpeg_start_decompress(&jpeg_);
    for (int y = 0; y < bitmap.Height(); ++y) {
      JSAMPROW row = &bitmap.At(0, y).r;
      if (jpeg_read_scanlines(&jpeg_, &row, 1) != 1) return false;
    }
    jpeg_finish_decompress(&jpeg_);
    return true;
  }

 private:
  jpeg_decompress_struct jpeg_{};
  jpeg_error_mgr errors_{};
  std::jmp_buf onError_;
};

}  // namespace

std::optional<Bitmap> Bitmap::DecodeShrunk(std::string_view bytes, int leastSide) {
  if (!IsJpeg(bytes)) return PeekSize(bytes) ? Decode(bytes) : std::nullopt;
  ShrinkingJpeg jpeg(bytes);
  PixelSize size;
  if (!jpeg.Plan(leastSide, size)) return std::nullopt;
  const auto [shorter, longer] = std::minmax(size.width, size.height);
  if (shorter < 1 || longer > kMaxSide) return std::nullopt;
  Bitmap bitmap(size);
  if (!jpeg.Read(bitmap)) return std::nullopt;
  return bitmap;
}
