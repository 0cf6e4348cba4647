// Writes values in the game's binary encoding: little-endian numbers, and UTF-8 texts behind their length.
#pragma once

#include <bit>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/codec/packed_decimal.h"

static_assert(std::endian::native == std::endian::little, "The codec copies numbers as they lie in memory");

template <class Number>
concept EncodedNumber = std::same_as<Number, std::uint8_t> || std::same_as<Number, std::int16_t> ||
    std::same_as<Number, std::int32_t> || std::same_as<Number, std::uint32_t> || std::same_as<Number, std::int64_t> ||
    std::same_as<Number, float> || std::same_as<Number, double> || std::same_as<Number, PackedDecimal>;

class ByteWriter {
 public:
  /// As many bytes as the type has. No other type converts to one of these, so a width never changes unnoticed.
  template <EncodedNumber Number>
  void Write(Number number) {
    Append({reinterpret_cast<const char*>(&number), sizeof number});
  }
  /// The number of bytes in groups of seven bits, then the text.
  void Write(std::string_view text);
  /// The number of bytes as an int32, then the bytes.
  void WriteBytes(std::string_view bytes);

  int DataLength() const { return static_cast<int>(stream_.size()); }
  std::string ToBytes() const { return stream_; }

  /// Frees the buffer. Writing afterwards throws.
  void Close();

 private:
  void Append(std::string_view bytes);

  std::string stream_;
  bool closed_ = false;
};
