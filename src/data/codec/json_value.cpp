/*
 * Turns a JSON value into text, and hands its content out as the kind that a caller asks for.
 * Writing is one recursion that appends each nested part to a single string. The readers look at
 * which alternative the variant holds, convert where they can, and otherwise end in one shared
 * throw, which quotes the value through that same writer. Objects are lists of pairs searched from
 * the front.
 */
#include "data/codec/json_value.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <fmt/format.h>

#include "core/helpers/huge_numbers.h"
#include "core/helpers/parse_number.h"
#include "core/helpers/unicode.h"

namespace {

constexpr std::size_t kQuotedInErrors = 40;

void AppendEscaped(std::string& json, char32_t character) {
  // The two strings run in parallel: a character's index in the first picks its letter in the
  // second, so a line feed, at index 4, gets the letter n.
  constexpr std::u32string_view kHaveLetters = U"\"\\\b\f\n\r\t";
  constexpr std::string_view kLetters = "\"\\bfnrt";
  const bool breaksLine = character == U'\u0085' || character == U'\u2028' || character == U'\u2029';
  if (const std::size_t index = kHaveLetters.find(character); index != kHaveLetters.npos) {
    json += {'\\', kLetters[index]};
  } else if (character < U' ' || breaksLine) {
    // Every character that gets here is below U+10000, so four hex digits are enough.
    json += fmt::format("\\u{:04x}", static_cast<unsigned>(character));
  } else {
    Unicode::Append(json, character);
  }
}

// Bytes that are not UTF-8 are replaced: written as they are, they would make the whole record unreadable.
void AppendQuoted(std::string& json, std::string_view text) {
  json += '"';
  while (!text.empty()) AppendEscaped(json, Unicode::TakeCharacter(text));
  json += '"';
}

std::string NumberText(double number) {
  // JSON has no such numbers; as texts they read back.
  if (std::isnan(number)) return "\"NaN\"";
  if (std::isinf(number)) return number > 0 ? "\"Infinity\"" : "\"-Infinity\"";
  std::string text = fmt::to_string(number);
  // A double written as 3 would be parsed back as a whole number, which operator== holds to be
  // another value; 3.0 stays a double.
  if (text.find_first_of(".e") == std::string::npos) text += ".0";
  return text;
}

}  // namespace

// Widening 0.1f directly gives 0.10000000149011612, so the double is parsed from the float's text,
// and widening is left for a text that does not parse.
JsonValue::JsonValue(float number) : value_(ParseNumber<double>(fmt::to_string(number)).value_or(number)) {}

// The kinds must match too: 1 differs from 1.0, and so do objects whose members stand in another
// order.
bool JsonValue::operator==(const JsonValue& other) const { return value_ == other.value_; }

std::string JsonValue::ToJson() const {
  std::string json;
  AppendTo(json);
  return json;
}

void JsonValue::AppendTo(std::string& json) const {
  if (const auto* flag = std::get_if<bool>(&value_)) {
    json += *flag ? "true" : "false";
  } else if (const auto* whole = std::get_if<std::int64_t>(&value_)) {
    json += std::to_string(*whole);
  } else if (const auto* real = std::get_if<double>(&value_)) {
    json += NumberText(*real);
  } else if (const auto* text = std::get_if<std::string>(&value_)) {
    // A number that no double holds is written as it was read, to be named in the log as the player's file holds it.
    if (const auto digits = HugeNumbers::Digits(*text)) {
      json += *digits;
    } else {
      AppendQuoted(json, *text);
    }
  } else if (const auto* elements = std::get_if<Array>(&value_)) {
    json += '[';
    for (const JsonValue& element : *elements) {
      // Compares addresses, not values, so an element equal to the first still gets its comma.
      if (&element != &elements->front()) json += ',';
      element.AppendTo(json);
    }
    json += ']';
  } else if (const auto* members = std::get_if<Object>(&value_)) {
    json += '{';
    for (const auto& member : *members) {
      if (&member != &members->front()) json += ',';
      AppendQuoted(json, member.first);
      json += ':';
      member.second.AppendTo(json);
    }
    json += '}';
  } else {
    json += "null";
  }
}

bool JsonValue::AsBool() const {
  if (const auto* flag = std::get_if<bool>(&value_)) return *flag;
  if (const auto* whole = std::get_if<std::int64_t>(&value_)) return *whole != 0;
  ThrowIsNot("a flag");
}

std::int64_t JsonValue::AsLong() const {
  constexpr double kLimit = 0x1p63;
  if (const auto* whole = std::get_if<std::int64_t>(&value_)) return *whole;
  if (const auto* real = std::get_if<double>(&value_)) {
    // Takes 5.0 as 5 and refuses 5.5. NaN fails the first test and infinity the second. The limit,
    // one more than the largest whole number of this type, also keeps the cast defined.
    if (*real == std::trunc(*real) && std::abs(*real) < kLimit) return static_cast<std::int64_t>(*real);
  }
  if (const auto* text = std::get_if<std::string>(&value_)) {
    if (const auto number = ParseNumber<std::int64_t>(*text)) return *number;
  }
  ThrowIsNot("a whole number");
}

double JsonValue::AsDouble() const {
  if (const auto* real = std::get_if<double>(&value_)) return *real;
  if (const auto* whole = std::get_if<std::int64_t>(&value_)) return static_cast<double>(*whole);
  if (const auto* text = std::get_if<std::string>(&value_)) {
    if (const auto number = ParseNumber<double>(*text)) return *number;
  }
  ThrowIsNot("a number");
}

std::string JsonValue::AsString() const {
  if (const auto* text = std::get_if<std::string>(&value_); text && !HugeNumbers::Digits(*text)) return *text;
  // A text gets this far only when it is a marked huge number.
  if (IsString()) ThrowIsNot("a text");
  if (IsArray() || IsObject()) ThrowIsNot("a text");
  return IsNull() ? std::string() : ToJson();
}

const JsonValue::Array& JsonValue::AsArray() const {
  if (!IsArray()) ThrowIsNot("an array");
  return std::get<Array>(value_);
}

const JsonValue::Object& JsonValue::AsObject() const {
  if (!IsObject()) ThrowIsNot("an object");
  return std::get<Object>(value_);
}

// The result points into the member list, so a later Set that adds a member can leave it dangling.
const JsonValue* JsonValue::Find(std::string_view name) const {
  if (!IsObject()) return nullptr;
  const Object& members = AsObject();
  const auto found = std::ranges::find(members, name, &Object::value_type::first);
  return found == members.end() ? nullptr : &found->second;
}

void JsonValue::Set(std::string_view name, JsonValue value) {
  if (IsNull()) value_ = Object{};
  if (!IsObject()) ThrowIsNot("an object");
  auto& members = std::get<Object>(value_);
  const auto found = std::ranges::find(members, name, &Object::value_type::first);
  if (found == members.end()) {
    members.emplace_back(name, std::move(value));
  } else {
    found->second = std::move(value);
  }
}

void JsonValue::ThrowIsNot(std::string_view wanted) const {
  // The value is written in full before it is cut, and the cut counts bytes.
  throw JsonError(fmt::format("JSON value {} is not {}", ToJson().substr(0, kQuotedInErrors), wanted));
}
