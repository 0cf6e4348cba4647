// Name tables for the enumerations whose names matter: in layouts, design tables, keys and asset addresses.
//
// An enumeration gets one by declaring, beside itself:
//   constexpr auto NamesOf(Axis) { return NameTable<Axis>({{Axis::X, "X"}, {Axis::Y, "Y"}}); }
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>

template <class Enum>
struct EnumEntry {
  Enum value;
  std::string_view name;
};

template <class Enum, std::size_t Count>
constexpr std::array<EnumEntry<Enum>, Count> NameTable(const EnumEntry<Enum> (&entries)[Count]) {
  return std::to_array(entries);
}

template <class Enum>
concept NamedEnum = std::is_enum_v<Enum> && requires(Enum value) {
  NamesOf(value);
};

/// The value's name, or "" for a value that the table does not list.
template <NamedEnum Enum>
constexpr std::string_view EnumName(Enum value) {
  for (const auto& entry : NamesOf(value)) {
    if (entry.value == value) return entry.name;
  }
  return {};
}

template <NamedEnum Enum>
constexpr std::optional<Enum> EnumFromName(std::string_view name) {
  for (const auto& entry : NamesOf(Enum{})) {
    if (entry.name == name) return entry.value;
  }
  return std::nullopt;
}
