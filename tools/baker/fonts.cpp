/*
 * Clears the overlap marks of a TrueType font in place and then brings its checksums up to date.
 * BakeFont finds the tables it needs, walks the glyphs by their places, and clears one flag in
 * each glyph that has outlines. FontBytes works on the caller's string, and its bounds checks turn
 * a truncated font into an exception. The checksums come last, since they cover the bytes changed
 * before.
 */
#include "baker/fonts.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace baker {
namespace {
constexpr std::size_t kTableCountAt = 4;
constexpr std::size_t kTablesAt = 12;
constexpr std::size_t kTableRecordSize = 16;
constexpr std::size_t kChecksumInRecord = 4;
constexpr std::size_t kOffsetInRecord = 8;
constexpr std::size_t kLengthInRecord = 12;
/// In the table `head`.
constexpr std::size_t kChecksumAdjustmentAt = 8;
constexpr std::size_t kPlaceFormatAt = 50;
/// In the table `maxp`.
constexpr std::size_t kGlyphCountAt = 4;
/// A glyph begins with its count of outlines, negative for one made of other glyphs, and its bounds.
constexpr std::size_t kGlyphHeaderSize = 10;
constexpr std::uint32_t kOverlapSimple = 0x40;
constexpr std::uint32_t kOverlapCompound = 0x0400;
constexpr std::uint32_t kWholeChecksum = 0xb1b0afba;

struct Table {
  std::size_t record = 0;
  std::size_t offset = 0;
  std::size_t length = 0;
};

/// Big-endian numbers in the bytes of a font, read with their bounds checked.
class FontBytes {
 public:
  explicit FontBytes(std::string& bytes) : bytes_(bytes) {}

  // The check subtracts instead of adding, so that a huge offset and length cannot wrap round and
  // pass. A length over 4 leaves just the last four bytes in the value; Find reads that way only
  // for the check.
  std::uint32_t Read(std::size_t at, std::size_t length) const {
    if (at > bytes_.size() || length > bytes_.size() - at) throw std::runtime_error("the font ends too soon");
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < length; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes_[at + i]);
    return value;
  }

  void Write(std::size_t at, std::size_t length, std::uint32_t value) {
    // Read is called for its bounds check, so that nothing is written when the range does not fit.
    Read(at, length);
    for (std::size_t i = length; i-- > 0; value >>= 8) bytes_[at + i] = static_cast<char>(value & 0xff);
  }

  Table Find(std::string_view tag) const {
    const std::uint32_t count = Read(kTableCountAt, 2);
    for (std::size_t i = 0; i < count; ++i) {
      const std::size_t record = kTablesAt + i * kTableRecordSize;
      Read(record, kTableRecordSize);
      if (std::string_view(bytes_).substr(record, tag.size()) != tag) continue;
      const Table table{record, Read(record + kOffsetInRecord, 4), Read(record + kLengthInRecord, 4)};
      // Checksum indexes the bytes directly and relies on this check of the whole table.
      Read(table.offset, table.length);
      return table;
    }
    throw std::runtime_error("the font has no table " + std::string(tag));
  }

  /// Of 32-bit words, the last one filled up with zeros.
  std::uint32_t Checksum(std::size_t offset, std::size_t length) const {
    std::uint32_t sum = 0;
    for (std::size_t at = 0; at < length; ++at) {
      // The first byte of a word is shifted by 24 and the fourth by 0; the sum wraps at 32 bits.
      sum += std::uint32_t{static_cast<std::uint8_t>(bytes_[offset + at])} << (8 * (3 - at % 4));
    }
    return sum;
  }

  std::size_t Size() const { return bytes_.size(); }

 private:
  std::string& bytes_;
};

void ClearMark(FontBytes& bytes, std::size_t at, std::size_t length, std::uint32_t mark) {
  bytes.Write(at, length, bytes.Read(at, length) & ~mark);
}
}  // namespace

std::string BakeFont(std::string font) {
  FontBytes bytes(font);
  const Table head = bytes.Find("head");
  const Table glyphs = bytes.Find("glyf");
  const Table places = bytes.Find("loca");
  const std::uint32_t glyphCount = bytes.Read(bytes.Find("maxp").offset + kGlyphCountAt, 2);
  const bool longPlaces = bytes.Read(head.offset + kPlaceFormatAt, 2) != 0;
  const auto placeOf = [&](std::size_t glyph) -> std::size_t {
    // Short places are stored halved: 16 stands for byte 32 of the glyphs.
    return longPlaces ? bytes.Read(places.offset + 4 * glyph, 4) : 2 * bytes.Read(places.offset + 2 * glyph, 2);
  };

  for (std::size_t glyph = 0; glyph < glyphCount; ++glyph) {
    const std::size_t start = placeOf(glyph);
    // A glyph of no length, such as a space, has no header to read.
    if (placeOf(glyph + 1) <= start) continue;
    const std::size_t at = glyphs.offset + start;
    const auto outlines = static_cast<std::int16_t>(bytes.Read(at, 2));
    if (outlines < 0) {
      // The first of the glyphs that it is made of carries the mark.
      ClearMark(bytes, at + kGlyphHeaderSize, 2, kOverlapCompound);
    } else if (outlines > 0) {
      // The first point's flags carry it, after the outlines' ends and the instructions.
      const std::size_t instructions = at + kGlyphHeaderSize + 2 * static_cast<std::size_t>(outlines);
      // With 2 outlines the length of the instructions is at 10 + 4 = 14; if it says 5, the flags
      // start at 14 + 2 + 5 = 21.
      ClearMark(bytes, instructions + 2 + bytes.Read(instructions, 2), 1, kOverlapSimple);
    }
  }

  bytes.Write(glyphs.record + kChecksumInRecord, 4, bytes.Checksum(glyphs.offset, glyphs.length));
  // The adjustment counts as zero in the whole sum, so it is cleared first. The checksum of `head`
  // leaves it out too, so the one in its record still holds.
  bytes.Write(head.offset + kChecksumAdjustmentAt, 4, 0);
  bytes.Write(head.offset + kChecksumAdjustmentAt, 4, kWholeChecksum - bytes.Checksum(0, bytes.Size()));
  return font;
}

}  // namespace baker
