// Decodes a picture a few rows at a time, on its way to the GPU, so that a large one is never held twice.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/render/bitmap.h"

class RowReader {
 public:
  /// The size that a PNG, a JPEG or a baked page states; nothing for other bytes, or for a page that is cut short.
  static std::optional<PixelSize> PeekSize(std::string_view bytes);
  /// Over such a file, or over a bitmap; either must outlast the reader.
  static std::unique_ptr<RowReader> Of(std::string_view bytes);
  static std::unique_ptr<RowReader> Of(const Bitmap& bitmap);
  /// Reads `rows`, which must outlast it, on a thread of its own, a band ahead of the caller, who then spends no time
  /// on unpacking. The caller asks for bands of `bandRows` rows, the last as many as are left, of a picture of `size`.
  /// Null when no thread can be had.
  static std::unique_ptr<RowReader> Ahead(RowReader& rows, PixelSize size, int bandRows);

  virtual ~RowReader() = default;

  /// Fills `band`, which is as wide as the picture, with the next rows from the top, premultiplied by their alpha.
  /// False when the picture is damaged, after which the reader is of no more use.
  virtual bool Read(Bitmap& band) = 0;
};
