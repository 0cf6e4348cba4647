/*
 * Every read ends in TakeUpTo, which alone moves the position forward. Take adds the demand that
 * all the bytes are there, and Fail ends the reading.
 */
#include "data/codec/byte_reader.h"

#include <cstring>

template <class Number>
Number ByteReader::ReadNumber() {
  Number number;
  // Copied rather than cast, because a number may start at any address in the data.
  std::memcpy(&number, Take(sizeof number).data(), sizeof number);
  return number;
}

std::uint8_t ByteReader::ReadByte() { return ReadNumber<std::uint8_t>(); }
std::int16_t ByteReader::ReadShort() { return ReadNumber<std::int16_t>(); }
std::int32_t ByteReader::ReadInt() { return ReadNumber<std::int32_t>(); }
std::int64_t ByteReader::ReadLong() { return ReadNumber<std::int64_t>(); }
float ByteReader::ReadFloat() { return ReadNumber<float>(); }
double ByteReader::ReadDouble() { return ReadNumber<double>(); }
PackedDecimal ByteReader::ReadDecimal() { return ReadNumber<PackedDecimal>(); }

std::string ByteReader::ReadString() {
  constexpr int kMaxPrefixBytes = 5;
  constexpr unsigned kMoreFollows = 0x80;
  std::size_t length = 0;
  for (int index = 0; index < kMaxPrefixBytes; ++index) {
    const std::uint8_t byte = ReadByte();
    // Each byte brings seven bits, the lowest first, and its top bit says whether another follows.
    // 0xAC 0x02 gives 44 + (2 << 7) = 300.
    length |= static_cast<std::size_t>(byte & ~kMoreFollows) << (7 * index);
    if ((byte & kMoreFollows) == 0) return std::string(Take(length));
  }
  Fail("The length of a text is longer than five bytes");
}

std::string ByteReader::ReadBytes(int count) {
  // Without this test a negative count would turn into a huge unsigned one, and TakeUpTo would
  // quietly hand out all the rest.
  if (count < 0) Fail("A count of bytes is negative");
  return std::string(TakeUpTo(static_cast<std::size_t>(count)));
}

std::string ByteReader::ReadBytes() { return ReadBytes(ReadInt()); }

std::string ByteReader::ReadAllBytes() { return std::string(TakeUpTo(data_.size())); }

std::string_view ByteReader::TakeUpTo(std::size_t count) {
  // substr cuts the count down to what is left. It does not throw, since the position never passes
  // the size.
  const std::string_view bytes = data_.substr(position_, count);
  position_ += bytes.size();
  return bytes;
}

std::string_view ByteReader::Take(std::size_t count) {
  const std::string_view bytes = TakeUpTo(count);
  if (bytes.size() < count) Fail("The data ends early");
  return bytes;
}

void ByteReader::Fail(const char* reason) {
  position_ = data_.size();
  throw ByteFormatError(reason);
}
