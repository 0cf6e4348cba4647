// Reads what a ByteWriter wrote. It never allocates more than the data holds, whatever the lengths in it claim.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "data/codec/packed_decimal.h"

/// The data ends early, or holds a length that cannot be.
class ByteFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// After a ByteFormatError the reader stands at the end of the data.
class ByteReader {
 public:
  /// `data` is not copied, and must outlive the reader.
  explicit ByteReader(std::string_view data) : data_(data) {}
  explicit ByteReader(std::string&&) = delete;

  std::uint8_t ReadByte();
  std::int16_t ReadShort();
  std::int32_t ReadInt();
  std::int64_t ReadLong();
  float ReadFloat();
  double ReadDouble();
  PackedDecimal ReadDecimal();
  std::string ReadString();
  /// The next `count` bytes, or fewer when the data ends first.
  std::string ReadBytes(int count);
  /// An int32 count, then ReadBytes(count).
  std::string ReadBytes();
  std::string ReadAllBytes();

  int DataLength() const { return static_cast<int>(data_.size()); }
  int ReadPos() const { return static_cast<int>(position_); }
  bool AtEnd() const { return position_ == data_.size(); }

  void Reset() { position_ = 0; }
  /// Lets go of the data.
  void Close() { *this = ByteReader(std::string_view()); }

 private:
  template <class Number>
  Number ReadNumber();
  std::string_view TakeUpTo(std::size_t count);
  std::string_view Take(std::size_t count);
  [[noreturn]] void Fail(const char* reason);

  std::string_view data_;
  std::size_t position_ = 0;
};
