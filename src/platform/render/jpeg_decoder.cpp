/*
 * Drives the JPEG library one scanline at a time, straight into the caller's bitmap. ReadHeader(),
 * Shrink() and Read() are called in that order, as the scale takes effect when decompression
 * starts. After a jump isDamaged_ stays set, so later calls fail without entering the library.
 */
#include "platform/render/jpeg_decoder.h"

#include <utility>

#include "platform/render/bitmap.h"

JpegDecoder::JpegDecoder(std::string_view bytes, std::size_t mostWorkingBytes) {
  jpeg_.err = jpeg_std_error(&errors_);
  jpeg_.client_data = &onError_;
  errors_.error_exit = [](j_common_ptr self) { std::longjmp(*static_cast<std::jmp_buf*>(self->client_data), 1); };
  errors_.output_message = [](j_common_ptr) {};
  // The library only warns of data cut short or corrupt, and would draw grey in its place.
  errors_.emit_message = [](j_common_ptr self, int level) {
    if (level < 0) self->err->error_exit(self);
  };
  if (setjmp(onError_) != 0) return;
  jpeg_create_decompress(&jpeg_);
  isCreated_ = true;
  // Past this the library asks for memory on disk, which it has not got, and so fails before it takes any.
  jpeg_.mem->max_memory_to_use = static_cast<long>(mostWorkingBytes);
  jpeg_mem_src(&jpeg_, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  // Cleared last, so that a jump out of a step above leaves it true and the reading methods
  // refuse.
  isDamaged_ = false;
}

JpegDecoder::~JpegDecoder() {
  if (isCreated_) jpeg_destroy_decompress(&jpeg_);
}

std::optional<PixelSize> JpegDecoder::ReadHeader() {
  if (isDamaged_) return std::nullopt;
  if (setjmp(onError_) != 0) {
    isDamaged_ = true;
    return std::nullopt;
  }
  if (!isHeaderRead_) {
    jpeg_read_header(&jpeg_, TRUE);
    // jpeg_read_header() sets a default colour space of its own, so this has to follow it.
    jpeg_.out_color_space = JCS_EXT_RGBA;
    isHeaderRead_ = true;
  }
  return PixelSize{static_cast<int>(jpeg_.image_width), static_cast<int>(jpeg_.image_height)};
}

PixelSize JpegDecoder::Shrink(int step) {
  if (isDamaged_ || !isHeaderRead_) return {};
  if (setjmp(onError_) != 0) {
    isDamaged_ = true;
    return {};
  }
  jpeg_.scale_num = 1;
  jpeg_.scale_denom = static_cast<unsigned>(step);
  // The library rounds up: 1001 pixels at a step of 8 become 126.
  jpeg_calc_output_dimensions(&jpeg_);
  return {static_cast<int>(jpeg_.output_width), static_cast<int>(jpeg_.output_height)};
}

bool JpegDecoder::Read(Bitmap& band) {
  if (!ReadHeader()) return false;
  // ReadHeader() left the mark in its own call, which has returned, so it is set again here.
  if (setjmp(onError_) != 0) {
    isDamaged_ = true;
    return false;
  }
  if (!isStarted_) {
    jpeg_start_decompress(&jpeg_);
    isStarted_ = true;
  }
  // The library writes output_width pixels to each row, whatever the band's width.
  if (std::cmp_not_equal(jpeg_.output_width, band.Width())) return false;
  for (int y = 0; y < band.Height(); ++y) {
    JSAMPROW row = &band.At(0, y).r;
    if (jpeg_read_scanlines(&jpeg_, &row, 1) != 1) return false;
  }
  return true;
}
