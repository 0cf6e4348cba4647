// Decodes a JPEG file row by row, with the library's reports of damage taken as a failure rather than the end of the
// process, and with what the library takes for its work bounded whatever the file's encoding. Private to the render
// folder.
#pragma once

#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <optional>
#include <string_view>

#include <jpeglib.h>

#include "platform/render/row_reader.h"

class JpegDecoder final : public RowReader {
 public:
  /// The most memory that the library may take besides the caller's rows. A progressive file, or one that sends its
  /// colours in scans of their own, keeps every block of coefficients until its last scan, two bytes a sample whatever
  /// it is shrunk to: 770 MB for a 16000 by 16000 photo of 1.5 MB. This is enough for a phone's photo of 48
  /// megapixels sent progressive, at 144 MB; one in a single scan takes a few rows of blocks.
  static constexpr std::size_t kMostWorkingBytes = 150 << 20;

  /// Over `bytes`, which must outlast it. The library may take up to `mostWorkingBytes`.
  explicit JpegDecoder(std::string_view bytes, std::size_t mostWorkingBytes = kMostWorkingBytes);
  JpegDecoder(const JpegDecoder&) = delete;
  JpegDecoder& operator=(const JpegDecoder&) = delete;
  ~JpegDecoder() override;

  /// The size that the file states. Nothing when it is damaged.
  std::optional<PixelSize> ReadHeader();
  /// After ReadHeader(), has the picture decoded at 1/`step` of its size, for a step of 1, 2, 4 or 8, which the
  /// library does block by block as it goes; answers that size, which is empty when the header was not read.
  PixelSize Shrink(int step);

  /// Fills `band`, as wide as the decoded picture, with its next rows, opaque. The first call reads the header if
  /// need be, and starts the decoding. False when the file is damaged, or would take more than its bound.
  bool Read(Bitmap& band) override;

 private:
  jpeg_decompress_struct jpeg_{};
  jpeg_error_mgr errors_{};
  /// Where the library's reports of damage jump back to: each method marks it before it calls into the library, and
  /// nothing that needs destroying lies between the mark and the jump.
  std::jmp_buf onError_{};
  bool isCreated_ = false;
  /// Once the library has reported damage, or before it has its bytes, it is not called again.
  bool isDamaged_ = true;
  bool isHeaderRead_ = false;
  bool isStarted_ = false;
};
