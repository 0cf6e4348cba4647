// The MD4 digest (RFC 1320). It makes short ids from names and is not fit for anything that needs security.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

class HashMD4 {
 public:
  using Digest = std::array<std::uint8_t, 16>;

  HashMD4() { Initialize(); }

  void Initialize();
  void HashCore(std::string_view bytes);
  /// Finishes the digest and leaves the object ready for the next one.
  Digest HashFinal();
  Digest ComputeHash(std::string_view bytes);

 private:
  void Feed(std::uint8_t byte);
  void MixBlock();

  std::array<std::uint32_t, 4> state_{};
  std::array<std::uint32_t, 16> block_{};
  std::uint32_t bytesProcessed_ = 0;
};
