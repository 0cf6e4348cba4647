/*
 * Reads layout text into typed values and keeps a component's settings as entries of name, address
 * and function pointers. A component fills the list in Describe(); Parse() finds an entry by name
 * and writes through its address, while CopyFrom() pairs two lists by position. The entries point
 * straight into the component, so a list must not be used after its component is gone.
 */
#include "platform/scene/properties.h"

#include <algorithm>

#include "core/helpers/parse_number.h"

namespace {

template <class Number>
bool ParseInto(std::string_view text, Number& value) {
  const std::optional<Number> number = ParseNumber<Number>(text);
  // Refused text leaves the target as it was.
  if (number) value = *number;
  return number.has_value();
}

// Text that ParseNumbers() refuses becomes an empty list, so the callers' check on the count
// covers it too.
std::vector<float> NumbersOrNone(std::string_view text) { return ParseNumbers(text).value_or(std::vector<float>{}); }

}  // namespace

bool ParseProperty(std::string_view text, bool& value, Node&) {
  value = text == "true";
  return value || text == "false";
}

bool ParseProperty(std::string_view text, int& value, Node&) { return ParseInto(text, value); }
bool ParseProperty(std::string_view text, std::int64_t& value, Node&) { return ParseInto(text, value); }
bool ParseProperty(std::string_view text, float& value, Node&) { return ParseInto(text, value); }

bool ParseProperty(std::string_view text, std::string& value, Node&) {
  value = text;
  return true;
}

bool ParseProperty(std::string_view text, Vec2& value, Node&) {
  const std::vector<float> numbers = NumbersOrNone(text);
  if (numbers.empty() || numbers.size() > 2) return false;
  // With a single number, front and back are the same element: "5" gives (5, 5).
  value = {numbers.front(), numbers.back()};
  return true;
}

bool ParseProperty(std::string_view text, Vec3& value, Node&) {
  const std::vector<float> numbers = NumbersOrNone(text);
  if (numbers.empty() || numbers.size() > 3) return false;
  value =
      numbers.size() == 1 ? Vec3(numbers[0]) : Vec3(numbers[0], numbers[1], numbers.size() == 3 ? numbers[2] : value.z);
  return true;
}

bool ParseProperty(std::string_view text, Insets& value, Node&) {
  const std::vector<float> numbers = NumbersOrNone(text);
  const std::size_t count = numbers.size();
  if (count != 1 && count != 2 && count != 4) return false;
  // The remainder repeats a short list. Two numbers are read at 0, 1, 0, 1, so "8 4" gives 8, 4,
  // 8, 4; one number is read at 0 throughout.
  value = {numbers[0], numbers[1 % count], numbers[2 % count], numbers[3 % count]};
  return true;
}

bool ParseProperty(std::string_view text, Color& value, Node&) {
  const std::optional<Color> parsed = Color::Parse(text);
  value = parsed.value_or(value);
  return parsed.has_value();
}

bool ParseProperty(std::string_view text, Handle<Node>& value, Node& node) {
  value = node.Find(text);
  return static_cast<bool>(value);
}

Properties Properties::Of(Component& component) {
  Properties properties;
  component.Describe(properties);
  return properties;
}

void Properties::ListOf(Component& component) {
  // Room for the settings of the richest of the common components, so that the list seldom grows as it is filled.
  constexpr std::size_t kTypicalSettings = 32;
  entries_.clear();
  entries_.reserve(kTypicalSettings);
  component.Describe(*this);
}

bool Properties::Has(std::string_view name) const {
  return std::ranges::find(entries_, name, &Entry::name) != entries_.end();
}

bool Properties::Parse(std::string_view name, std::string_view text, Node& node) const {
  const auto entry = std::ranges::find(entries_, name, &Entry::name);
  // An entry from CopyOnly() has no parse function, so it must be ruled out before the call.
  return entry != entries_.end() && entry->parse && entry->parse(text, entry->value, node);
}

void Properties::CopyFrom(const Properties& source, const CloneMap& copies) const {
  // Entries are matched by index alone and copied through untyped pointers, so both lists must
  // come from the same Describe() order. A shorter source makes at() throw.
  for (std::size_t i = 0; i < entries_.size(); ++i)
    entries_[i].copy(source.entries_.at(i).value, entries_[i].value, copies);
}
