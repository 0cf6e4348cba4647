/*
 * Packs a page of numbered pixels with zstd, then reads it back in bands through a RowReader that
 * reads ahead of its caller. A whole page has to give all its bands with the right rows in them,
 * and half a page has to end early. The last case drops the reader after one band.
 */
#include "platform/render/row_reader.h"

#include <cstring>

#include <gtest/gtest.h>
#include <zstd.h>

#include "platform/assets/baked_format.h"

namespace {

constexpr PixelSize kSize{40, 200};
constexpr int kBandRows = 32;

/// A baked page whose every pixel tells where it is.
std::string Page() {
  std::vector<Pixel> pixels;
  for (int y = 0; y < kSize.height; ++y) {
    for (int x = 0; x < kSize.width; ++x)
      pixels.push_back({static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 7, 255});
  }
  const BakedFormat::PageHeader header{.width = kSize.width, .height = kSize.height};
  std::string page(sizeof header, '\0');
  std::memcpy(page.data(), &header, sizeof header);
  // The bound is the worst-case packed size, so the output fits whatever the pixels are; the
  // string is then cut to the bytes really written.
  std::string packed(ZSTD_compressBound(pixels.size() * sizeof(Pixel)), '\0');
  packed.resize(ZSTD_compress(packed.data(), packed.size(), pixels.data(), pixels.size() * sizeof(Pixel), 1));
  return page + packed;
}

/// How many bands were read before the end or the damage.
int ReadBands(RowReader& rows) {
  Bitmap band;
  int bands = 0;
  // 200 rows make six bands of 32 and a last one of 8, hence the 7 that the test expects.
  for (int top = 0; top < kSize.height; top += kBandRows, ++bands) {
    band = Bitmap({kSize.width, std::min(kBandRows, kSize.height - top)});
    if (!rows.Read(band)) return bands;
    for (int y = 0; y < band.Height(); ++y) {
      EXPECT_EQ(band.At(3, y), (Pixel{3, static_cast<std::uint8_t>(top + y), 7, 255})) << "row " << top + y;
    }
  }
  return bands;
}

TEST(RowReaderTest, ReadingAheadGivesTheSameBandsAndEndsAtDamage) {
  const std::string page = Page();
  const std::unique_ptr<RowReader> whole = RowReader::Of(page);
  EXPECT_EQ(ReadBands(*RowReader::Ahead(*whole, kSize, kBandRows)), 7);

  const std::string torn = page.substr(0, page.size() / 2);
  const std::unique_ptr<RowReader> part = RowReader::Of(torn);
  EXPECT_LT(ReadBands(*RowReader::Ahead(*part, kSize, kBandRows)), 7);

  // Left after a band, as by a caller that stops early.
  const std::unique_ptr<RowReader> again = RowReader::Of(page);
  // Declared after the reader it draws from, so it is destroyed first, here with 168 of the 200
  // rows still unread by the caller.
  const std::unique_ptr<RowReader> ahead = RowReader::Ahead(*again, kSize, kBandRows);
  Bitmap band({kSize.width, kBandRows});
  EXPECT_TRUE(ahead->Read(band));
}

}  // namespace
