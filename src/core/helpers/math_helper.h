// Clamps, interpolation, progress ratios and a little number theory.
#pragma once

#include <cstdint>
#include <span>

#include "core/objects/tuple.h"

namespace MathHelper {

/// Unlike std::clamp, this is defined when `min` exceeds `max`.
template <class T>
T Clamp(const T& v, const std::type_identity_t<T>& min, const std::type_identity_t<T>& max) {
  return v < min ? min : (max < v ? max : v);
}

/// `compara(x, y)` answers a negative number, zero or a positive one.
template <class T>
T Clamp(const T& v, const std::type_identity_t<T>& min, const std::type_identity_t<T>& max, auto compara) {
  return compara(v, min) < 0 ? min : (compara(v, max) > 0 ? max : v);
}

/// Both ends count as between.
template <class T>
bool IsBetween(const T& s, const std::type_identity_t<T>& min, const std::type_identity_t<T>& max) {
  return min <= s && s <= max;
}

template <class T>
bool IsBetween(const T& s, const std::type_identity_t<T>& min, const std::type_identity_t<T>& max, auto compara) {
  return compara(s, min) >= 0 && compara(s, max) <= 0;
}

/// The two values in ascending order.
template <class T>
CTuple<T, T> GetRange(const T& a, const T& b) {
  return a <= b ? CTuple<T, T>(a, b) : CTuple<T, T>(b, a);
}

template <class T>
CTuple<T, T> GetRange(const T& a, const T& b, auto comparaer) {
  return comparaer(a, b) > 0 ? CTuple<T, T>(b, a) : CTuple<T, T>(a, b);
}

/// `n` is held between 0 and 1.
double LerpDouble(double a, double b, double n);
long double LerpDecimal(long double a, long double b, long double n);
/// The quadratic curve from `a` to `c` that is drawn toward `b`.
double BezierCurve(double a, double b, double c, float n);

/// Progress toward several targets at once, where overshooting one makes up for part of the others.
double DynamicProgress(std::span<const double> values, std::span<const double> target);
/// The mean progress toward several targets, each counting at most in full.
double Progress(std::span<const double> values, std::span<const double> target);
/// From 0 to 1 along a bar on which the ascending marks `targets` are evenly spaced.
double StepProgress(std::span<const double> targets, double value);

/// `value` modulo `max`, never negative. Throws unless `max` is positive.
std::int64_t PositiveCircle(std::int64_t value, std::int64_t max);
/// The greatest common divisor, except that it is 1 when either number is 0.
int GetGCD(int a, int b);

/// The divisor common to the first value and all positive ones.
template <std::ranges::forward_range List>
int GetGCD(const List& src, auto gv) {
  if (std::ranges::empty(src)) return 1;
  int divisor = gv(*std::ranges::begin(src));
  for (const auto& item : src) {
    if (const int value = gv(item); value > 0) divisor = GetGCD(divisor, value);
  }
  return divisor;
}

}  // namespace MathHelper
