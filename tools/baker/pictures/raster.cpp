/*
 * Decodes PNG files into RGBA pixels, and encodes such pixels as PNG, JPEG or a zstd-packed page.
 * Alpha stays straight in memory; ToJpeg and ToPage multiply it into values of their own, so
 * encoding leaves the raster as it was. Failures that libpng and zstd report become exceptions.
 */
#include "baker/pictures/raster.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include <jpeglib.h>
#include <png.h>
#include <zstd.h>

#include "platform/assets/baked_format.h"

namespace baker {
namespace {
constexpr int kAlpha = 3;
constexpr int kJpegChannels = 3;
constexpr int kJpegQuality = 90;
constexpr int kPageCompression = 3;
}  // namespace

Raster Raster::FromPng(std::string_view bytes) {
  png_image image{.version = PNG_IMAGE_VERSION};
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) throw std::runtime_error(image.message);
  // The first call has read only the header, which gives the size to allocate. Setting the format
  // before the second makes libpng convert what the file holds, grey or palette included, to the
  // four bytes of a Pixel.
  image.format = PNG_FORMAT_RGBA;
  Raster raster(static_cast<int>(image.width), static_cast<int>(image.height));
  if (!png_image_finish_read(&image, nullptr, raster.pixels_.data(), 0, nullptr)) {
    throw std::runtime_error(image.message);
  }
  return raster;
}

std::string Raster::ToPng() const {
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(width_),
                  .height = static_cast<png_uint_32>(height_),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  // `size` goes in as the capacity, an upper bound for these dimensions, and comes back as the
  // number of bytes written.
  std::string bytes(size, '\0');
  if (!png_image_write_to_memory(&image, bytes.data(), &size, false, pixels_.data(), 0, nullptr)) {
    throw std::runtime_error(image.message);
  }
  return bytes.substr(0, size);
}

std::string Raster::ToJpeg() const {
  jpeg_error_mgr errors;
  jpeg_compress_struct jpeg{.err = jpeg_std_error(&errors)};
  jpeg_create_compress(&jpeg);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&jpeg, &buffer, &size);
  jpeg.image_width = width_;
  jpeg.image_height = height_;
  jpeg.input_components = kJpegChannels;
  jpeg.in_color_space = JCS_RGB;
  // The defaults depend on the colour space and reset quality and sampling, so this has to stand
  // between them.
  jpeg_set_defaults(&jpeg);
  jpeg_set_quality(&jpeg, kJpegQuality, TRUE);
  // Colour at full resolution keeps the edges between saturated shapes clean.
  jpeg.comp_info[0].h_samp_factor = jpeg.comp_info[0].v_samp_factor = 1;

  jpeg_start_compress(&jpeg, TRUE);
  std::vector<JSAMPLE> row(width_ * kJpegChannels);
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      for (int channel = 0; channel < kJpegChannels; ++channel) {
        row[x * kJpegChannels + channel] = At(x, y)[channel] * At(x, y)[kAlpha] / 255;
      }
    }
    JSAMPROW rowStart = row.data();
    jpeg_write_scanlines(&jpeg, &rowStart, 1);
  }
  jpeg_finish_compress(&jpeg);
  jpeg_destroy_compress(&jpeg);

  std::string bytes(buffer, buffer + size);
  // libjpeg allocates the buffer with malloc and leaves it to the caller.
  std::free(buffer);
  return bytes;
}

std::string Raster::ToPage() const {
  std::vector<Pixel> premultiplied = pixels_;
  for (Pixel& pixel : premultiplied) {
    // Adding 127 rounds to the nearest: 200 at alpha 127 gives 25527 / 255 = 100, where plain
    // division gives 99.
    for (int channel = 0; channel < kAlpha; ++channel) pixel[channel] = (pixel[channel] * pixel[kAlpha] + 127) / 255;
  }
  const std::size_t rawSize = premultiplied.size() * sizeof(Pixel);
  std::string packed(ZSTD_compressBound(rawSize), '\0');
  const std::size_t size = ZSTD_compress(packed.data(), packed.size(), premultiplied.data(), rawSize, kPageCompression);
  if (ZSTD_isError(size)) throw std::runtime_error(ZSTD_getErrorName(size));

  const BakedFormat::PageHeader header{.width = width_, .height = height_};
  return std::string(reinterpret_cast<const char*>(&header), sizeof header).append(packed, 0, size);
}

// `source` needs at least one pixel, and this raster needs room for the padding too, as At checks
// no bounds. For a width of 10 and a padding of 2, x runs from -2 to 11 and is clamped to 0 to 9.
void Raster::PasteExtruded(const Raster& source, int left, int top, int padding) {
  for (int y = -padding; y < source.height_ + padding; ++y) {
    for (int x = -padding; x < source.width_ + padding; ++x) {
      At(left + x, top + y) = source.At(std::clamp(x, 0, source.width_ - 1), std::clamp(y, 0, source.height_ - 1));
    }
  }
}

}  // namespace baker
