/*
 * Computes MD5 digests with OpenSSL, and a small text hash by hand. Digests are gathered in Md5
 * and come out as hexadecimal text through ByteHelper::ToHex.
 */
#include "data/codec/encrypt_helper.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <limits>
#include <memory>

#include <fmt/format.h>
#include <openssl/evp.h>

#include "core/helpers/random_helper.h"
#include "core/helpers/string_helper.h"
#include "core/helpers/unicode.h"
#include "core/time/date_time.h"

namespace {

constexpr std::size_t kDigestBytes = 16;

// Add may be called as often as needed, and Finish once, at the end. The pieces count as one run
// of bytes, so where they are split does not change the digest.
class Md5 {
 public:
  Md5() {
    if (!context_ || !EVP_DigestInit_ex(context_.get(), EVP_md5(), nullptr)) throw std::runtime_error("No MD5 here");
  }

  void Add(std::string_view bytes) { EVP_DigestUpdate(context_.get(), bytes.data(), bytes.size()); }

  std::string Finish() {
    std::string digest(kDigestBytes, '\0');
    EVP_DigestFinal_ex(context_.get(), reinterpret_cast<unsigned char*>(digest.data()), nullptr);
    return ByteHelper::ToHex(digest);
  }

 private:
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context_{EVP_MD_CTX_new(), EVP_MD_CTX_free};
};

}  // namespace

std::string ByteHelper::ToHex(std::string_view bytes, std::string_view format) {
  // "x2" becomes the pattern "{:02x}". The format needs at least its letter.
  const std::string pattern = fmt::format("{{:0{}{}}}", StringHelper::ToInt(format.substr(1), 1), format.front());
  std::string text;
  // As a signed char, 0xFF would be formatted as -1.
  for (const char byte : bytes) text += fmt::format(fmt::runtime(pattern), static_cast<unsigned char>(byte));
  return text;
}

namespace EncryptHelper {

std::string MD5Bytes(std::string_view bytes) {
  if (bytes.empty()) return {};
  Md5 md5;
  md5.Add(bytes);
  return md5.Finish();
}

std::string FileMD5(const std::filesystem::path& file) {
  constexpr std::size_t kPieceBytes = 16 * 1024;
  std::ifstream stream(file, std::ios::binary);
  Md5 md5;
  std::array<char, kPieceBytes> piece;
  while (stream) {
    stream.read(piece.data(), piece.size());
    // The last piece is usually short, so gcount() and not the buffer's size says how much to add.
    md5.Add({piece.data(), static_cast<std::size_t>(stream.gcount())});
  }
  // A file that did not open never enters the loop and so has no end-of-file mark. An empty file
  // does reach its end, and gets the digest of no bytes rather than "".
  if (!stream.eof()) throw std::runtime_error("Cannot read " + file.string());
  return md5.Finish();
}

bool IsMD5(std::string_view text) {
  return text.size() == 2 * kDigestBytes &&
         std::ranges::all_of(text, [](unsigned char digit) { return std::isxdigit(digit) != 0; });
}

int ELFHash(std::string_view text, int max) {
  std::uint32_t hash = 0;
  for (const char16_t unit : Unicode::ToUtf16(text)) {
    hash = (hash << 4) + unit;
    const std::uint32_t top = hash & 0xF0000000;
    // The top four bits are folded into bits 4 to 7 and then cleared. The hash thus stays below
    // 2^28, and the casts to int below cannot turn negative. "ab" gives 97 * 16 + 98 = 1650, or 50
    // with a `max` of 100.
    hash = (hash ^ (top >> 24)) & ~top;
  }
  return max == 0 ? static_cast<int>(hash) : static_cast<int>(hash) % max;
}

}  // namespace EncryptHelper

std::string CSCF::UniqueStr() {
  // The salt tells apart names made on the same tick.
  const int salt = RandomHelper::Random(int{std::numeric_limits<std::int16_t>::max()}, std::numeric_limits<int>::max());
  return EncryptHelper::MD5String(fmt::format("{}{}", DateTime::Now().Ticks(), salt));
}
