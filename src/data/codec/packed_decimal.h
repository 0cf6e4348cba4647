// A 128-bit decimal number, which the binary formats can carry. The game never computes with one.
#pragma once

#include <cstdint>

struct PackedDecimal {
  std::uint32_t low = 0;  ///< With `middle` and `high`, the 96-bit magnitude.
  std::uint32_t middle = 0;
  std::uint32_t high = 0;
  std::uint32_t flags = 0;  ///< Bits 16 to 23: the number of decimal places. Bit 31: the sign.

  bool operator==(const PackedDecimal&) const = default;
};
