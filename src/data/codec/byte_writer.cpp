/*
 * Everything written passes through Append, so its one test keeps all writes out of a closed
 * writer.
 */
#include "data/codec/byte_writer.h"

#include <stdexcept>

void ByteWriter::Write(std::string_view text) {
  constexpr unsigned kMoreFollows = 0x80;
  std::size_t length = text.size();
  // The low seven bits go first, marked while more follow: 300 becomes 0xAC, then 0x02.
  for (; length >= kMoreFollows; length >>= 7) Write(static_cast<std::uint8_t>(length | kMoreFollows));
  Write(static_cast<std::uint8_t>(length));
  Append(text);
}

void ByteWriter::WriteBytes(std::string_view bytes) {
  Write(static_cast<std::int32_t>(bytes.size()));
  Append(bytes);
}

void ByteWriter::Close() {
  // A new string is assigned because clear() may keep the memory.
  stream_ = std::string();
  closed_ = true;
}

void ByteWriter::Append(std::string_view bytes) {
  if (closed_) throw std::logic_error("The byte writer is closed");
  stream_ += bytes;
}
