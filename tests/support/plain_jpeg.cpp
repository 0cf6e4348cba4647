/*
 * Compresses one repeated row of pixels into a JPEG in memory with libjpeg, and returns the file
 * as a string. The scan layout is chosen after the defaults and before compression starts.
 */
#include "support/plain_jpeg.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include <jpeglib.h>

std::string PlainJpeg(int width, int height, JpegScans scans) {
  constexpr int kQuality = 80;
  jpeg_compress_struct jpeg{};
  jpeg_error_mgr errors{};
  jpeg.err = jpeg_std_error(&errors);
  jpeg_create_compress(&jpeg);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&jpeg, &buffer, &size);
  jpeg.image_width = static_cast<JDIMENSION>(width);
  jpeg.image_height = static_cast<JDIMENSION>(height);
  jpeg.input_components = 3;
  jpeg.in_color_space = JCS_RGB;
  // Picks its defaults from `in_color_space`, so that must be set first.
  jpeg_set_defaults(&jpeg);
  jpeg_set_quality(&jpeg, kQuality, TRUE);
  constexpr int kLastCoefficient = 63;
  // The compressor keeps a pointer to this array, not a copy, so it must live until compression is
  // finished.
  jpeg_scan_info eachColour[3]{};
  if (scans == JpegScans::kProgressive) jpeg_simple_progression(&jpeg);
  if (scans == JpegScans::kEachColour) {
    for (int colour = 0; colour < 3; ++colour) {
      eachColour[colour] = {.comps_in_scan = 1, .component_index = {colour}, .Ss = 0, .Se = kLastCoefficient};
    }
    jpeg.scan_info = eachColour;
    jpeg.num_scans = 3;
  }
  jpeg_start_compress(&jpeg, TRUE);
  std::vector<unsigned char> row(static_cast<std::size_t>(width) * 3);
  for (std::size_t i = 0; i < row.size(); ++i) row[i] = i % 3 == 0 ? 200 : 100;
  while (jpeg.next_scanline < jpeg.image_height) {
    JSAMPROW rows[] = {row.data()};
    jpeg_write_scanlines(&jpeg, rows, 1);
  }
  jpeg_finish_compress(&jpeg);
  jpeg_destroy_compress(&jpeg);
  // Wrapped this late because libjpeg may move the buffer as it grows, and sets the final pointer
  // and size on finishing. The string is copied out before the buffer is freed.
  const std::unique_ptr<unsigned char, decltype(&std::free)> owned(buffer, std::free);
  return {reinterpret_cast<const char*>(buffer), size};
}
