/*
 * Compresses and expands gzip data in memory through zlib. Both directions start a stream and hand
 * it to Pump(), which collects the output piece by piece and ends the stream, also when it throws.
 */
#include <array>
#include <memory>
#include <stdexcept>

#define ZLIB_CONST
#include <zlib.h>

#include "data/files/compress_helper.h"

namespace {

// Adding 16 makes zlib write and expect a gzip header and trailer instead of its own.
constexpr int kGzipWindowBits = MAX_WBITS + 16;
constexpr int kMemoryLevel = 8;
constexpr std::size_t kPieceBytes = 1024;

/// Runs all of `data` through a started stream, and ends the stream.
std::string Pump(z_stream& stream, std::string_view data, int (*step)(z_streamp, int), int flush,
                 int (*end)(z_streamp)) {
  const std::unique_ptr<z_stream, int (*)(z_streamp)> ending(&stream, end);
  stream.next_in = reinterpret_cast<const Bytef*>(data.data());
  stream.avail_in = static_cast<uInt>(data.size());
  std::string result;
  std::array<char, kPieceBytes> piece;
  // Output of 2500 bytes arrives as 1024, 1024 and 452.
  for (int status = Z_OK; status != Z_STREAM_END;) {
    stream.next_out = reinterpret_cast<Bytef*>(piece.data());
    stream.avail_out = piece.size();
    status = step(&stream, flush);
    // Input that is cut short ends up here too: with nothing left to read, inflate reports a
    // buffer error instead of the stream's end.
    if (status != Z_OK && status != Z_STREAM_END) throw std::runtime_error("The gzip data is damaged");
    result.append(piece.data(), piece.size() - stream.avail_out);
  }
  return result;
}

}  // namespace

std::string CompressHelper::CompressBytes(std::string_view data) {
  if (data.empty()) return {};
  z_stream stream{};
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY)) {
    throw std::bad_alloc();
  }
  return Pump(stream, data, deflate, Z_FINISH, deflateEnd);
}

std::string CompressHelper::DeCompressBytes(std::string_view data) {
  if (data.empty()) return {};
  z_stream stream{};
  if (inflateInit2(&stream, kGzipWindowBits)) throw std::bad_alloc();
  return Pump(stream, data, inflate, Z_NO_FLUSH, inflateEnd);
}
