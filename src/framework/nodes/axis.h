// A component of a vector.
#pragma once

#include <stdexcept>

#include "core/enum_names.h"

enum class Axis { X = 0, Y = 1, Z = 2, All = 4 };

constexpr auto NamesOf(Axis) {
  return NameTable<Axis>({{Axis::X, "X"}, {Axis::Y, "Y"}, {Axis::Z, "Z"}, {Axis::All, "All"}});
}

/// The vector's component along `axis`. Throws std::out_of_range when it has none.
template <class Vector>
float Along(const Vector& vector, Axis axis) {
  if (static_cast<int>(axis) >= Vector::length()) throw std::out_of_range("The vector has no such axis");
  return vector[static_cast<int>(axis)];
}

/// The vector with that component replaced, or all of them.
template <class Vector>
Vector WithAxis(Vector vector, Axis axis, float value) {
  for (int i = 0; i < Vector::length(); ++i) {
    if (axis == Axis::All || i == static_cast<int>(axis)) vector[i] = value;
  }
  return vector;
}
