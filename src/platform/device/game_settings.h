// The switches, hosts and keys that configure the game. content/settings.json names every setting and gives its type
// and default; "settings.json" in the data folder overrides those, and the command line overrides both.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/enum_names.h"

/// Main thread only. An unknown name or a bad value is logged as an error that names it, and the default stays.
namespace GameSettings {

bool Bool(std::string_view name);
int Int(std::string_view name);
float Float(std::string_view name);
std::string Text(std::string_view name);
std::vector<std::string> TextList(std::string_view name);

/// Overrides one setting for this run. `value` is the text itself for a text setting, and JSON for any other. Answers
/// false for an unknown name or a bad value.
bool Override(std::string_view name, std::string_view value);
/// The same for "NAME=VALUE", as a command line gives it.
bool Override(std::string_view assignment);

/// Reports the setting's present value as bad and goes back to its default. `choices` are the values that it may
/// hold, when they are a fixed set, to be named in the report.
void Reject(std::string_view name, std::span<const std::string_view> choices = {});

/// The least and the most that a number setting may hold; nothing for a setting of another kind.
std::optional<std::pair<double, double>> Range(std::string_view name);
/// The most entries that a list setting may hold.
std::size_t MostEntries();
/// The most bytes that a text setting, or a text in a list setting, may hold.
std::size_t MostTextBytes();

/// A text setting that names a value of an enumeration.
template <NamedEnum Enum>
Enum Choice(std::string_view name) {
  if (const auto value = EnumFromName<Enum>(Text(name))) return *value;
  std::vector<std::string_view> choices;
  for (const auto& entry : NamesOf(Enum{})) choices.push_back(entry.name);
  Reject(name, choices);
  return EnumFromName<Enum>(Text(name)).value_or(Enum{});
}

}  // namespace GameSettings
