// Sums and products of whole numbers that stop at the type's limits rather than wrap round: for a fee, a payout or a
// gain reckoned from a stored or design value, which may be as large as its type allows.
#pragma once

#include <cmath>
#include <concepts>
#include <limits>

namespace Saturated {

template <std::integral T>
T Sum(T a, T b) {
  T sum{};
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::integral T>
T Product(T a, T b) {
  T product{};
  if (!__builtin_mul_overflow(a, b, &product)) return product;
  return (a < 0) == (b < 0) ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

/// The nearest whole number, held to the type's limits; NaN gives 0. Casting a float beyond them is undefined.
template <std::integral T>
T Rounded(double value) {
  if (std::isnan(value)) return 0;
  const double nearest = std::nearbyint(value);
  if (nearest >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
  if (nearest <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
  return static_cast<T>(nearest);
}

}  // namespace Saturated
