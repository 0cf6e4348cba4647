/*
 * Computes MD4 as a stream: bytes are packed into a block of sixteen words, and each full block is
 * mixed into the running state. Finishing pads through the same byte path, so the last length byte
 * triggers the final mix before the state is read out. Initialize() must come before the first
 * byte of a digest.
 */
#include "framework/services/md4.h"

#include <bit>

namespace {

using Word = std::uint32_t;

constexpr Word kBlockBytes = 64;
constexpr Word kLengthOffset = 56;

struct Round {
  Word (*mix)(Word, Word, Word);
  Word constant;
  std::array<int, 4> shifts;
  std::array<int, 16> wordOrder;
};

constexpr std::array<Round, 3> kRounds{{
    {[](Word x, Word y, Word z) { return (x & y) | (~x & z); },
     0,
     {3, 7, 11, 19},
     {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
    {[](Word x, Word y, Word z) { return (x & y) | (x & z) | (y & z); },
     0x5a827999,
     {3, 5, 9, 13},
     {0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15}},
    {[](Word x, Word y, Word z) { return x ^ y ^ z; },
     0x6ed9eba1,
     {3, 9, 11, 15},
     {0, 8, 4, 12, 2, 10, 6, 14, 1, 9, 5, 13, 3, 11, 7, 15}},
}};

// Counts from the low byte. The 64-bit parameter keeps the shifts in range for the upper half of
// the length field, where a Word alone has only 32 bits.
std::uint8_t ByteOf(std::uint64_t value, std::size_t index) { return static_cast<std::uint8_t>(value >> (8 * index)); }

}  // namespace

void HashMD4::Initialize() {
  state_ = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
  block_ = {};
  bytesProcessed_ = 0;
}

void HashMD4::HashCore(std::string_view bytes) {
  for (const char byte : bytes) Feed(static_cast<std::uint8_t>(byte));
}

HashMD4::Digest HashMD4::HashFinal() {
  // Taken before padding, since Feed() counts the padding bytes as well.
  const Word bitCount = bytesProcessed_ * 8;
  // A 3-byte message gets 0x80, 52 zeros and 8 length bytes, which fills one block. A 56-byte
  // message is already past the length's place after 0x80, so the zeros run on to byte 120 and a
  // second block is mixed.
  Feed(0x80);
  while (bytesProcessed_ % kBlockBytes != kLengthOffset) Feed(0);
  for (std::size_t i = 0; i < kBlockBytes - kLengthOffset; ++i) Feed(ByteOf(bitCount, i));

  Digest digest;
  for (std::size_t i = 0; i < digest.size(); ++i) digest[i] = ByteOf(state_[i / 4], i % 4);
  Initialize();
  return digest;
}

HashMD4::Digest HashMD4::ComputeHash(std::string_view bytes) {
  Initialize();
  HashCore(bytes);
  return HashFinal();
}

void HashMD4::Feed(std::uint8_t byte) {
  const Word offset = bytesProcessed_++ % kBlockBytes;
  // Byte 5 lands in word 1, shifted by 8. The OR relies on the block having been zeroed
  // beforehand.
  block_[offset / 4] |= Word{byte} << (8 * (offset % 4));
  if (offset + 1 == kBlockBytes) MixBlock();
}

void HashMD4::MixBlock() {
  auto words = state_;
  for (const Round& round : kRounds) {
    for (std::size_t step = 0; step < block_.size(); ++step) {
      const auto [a, b, c, d] = words;
      const Word sum = a + round.mix(b, c, d) + block_[round.wordOrder[step]] + round.constant;
      // The words move round one place each step, so after four steps every one has been replaced
      // once and the shifts start over.
      words = {d, std::rotl(sum, round.shifts[step % 4]), b, c};
    }
  }
  for (std::size_t i = 0; i < state_.size(); ++i) state_[i] += words[i];
  block_ = {};
}
