#include "data/codec/json_value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include <fmt/format.h>

namespace {

constexpr std::size_t kQuotedInErrors = 40;

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return number;
}

/// How `text` begins when that must be escaped: the bytes taken and what stands for them. Takes 0 bytes otherwise.
std::pair<std::size_t, std::string> EscapeAt(std::string_view text) {
  static constexpr std::pair<std::string_view, std::string_view> kEscapes[] = {
      {"\"", "\\\""}, {"\\", "\\\\"}, {"\b", "\\b"},         {"\f", "\\f"},         {"\n", "\\n"},
      {"\r", "\\r"},  {"\t", "\\t"},  {"\u0085", "\\u0085"}, {"\u2028", "\\u2028"}, {"\u2029", "\\u2029"},
  };
  for (const auto& [raw, escape] : kEscapes) {
    if (text.starts_with(raw)) return {raw.size(), std::string(escape)};
  }
  const auto first = static_cast<unsigned char>(text.front());
  if (first < ' ') return {1, fmt::format("\\u{:04x}", first)};
  return {0, {}};
}

/// The length of the well-formed UTF-8 character that `text` begins with, or 0.
std::size_t CharacterLength(std::string_view text) {
  const auto byte = [&](std::size_t index) { return static_cast<unsigned char>(text[index]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  if (lead < 0xC2 || lead > 0xF4) return 0;
  const std::size_t length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  if (text.size() < length) return 0;
  // The second byte's range rules out overlong forms, surrogates and what lies beyond U+10FFFF.
  const unsigned char lowest = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
  const unsigned char highest = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
  if (byte(1) < lowest || byte(1) > highest) return 0;
  for (std::size_t index = 2; index < length; ++index) {
    if ((byte(index) & 0xC0) != 0x80) return 0;
  }
  return length;
}

// Bytes that are not UTF-8 are replaced: written as they are, they would make the whole record unreadable.
void AppendQuoted(std::string& json, std::string_view text) {
  json += '"';
  while (!text.empty()) {
    auto [taken, written] = EscapeAt(text);
    if (taken == 0) {
      taken = CharacterLength(text);
      written = taken == 0 ? std::string_view("\uFFFD") : text.substr(0, taken);
    }
    json += written;
    text.remove_prefix(std::max<std::size_t>(taken, 1));
  }
  json += '"';
}

std::string NumberText(double number) {
  // JSON has no such numbers; as texts they read back.
  if (std::isnan(number)) return "\"NaN\"";
  if (std::isinf(number)) return number > 0 ? "\"Infinity\"" : "\"-Infinity\"";
  std::string text = fmt::to_string(number);
  if (text.find_first_of(".e") == std::string::npos) text += ".0";
  return text;
}

}  // namespace

JsonValue::JsonValue(float number) : value_(ParseNumber<double>(fmt::to_string(number)).value_or(number)) {}

bool JsonValue::operator==(const JsonValue&) const = default;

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
    AppendQuoted(json, *text);
  } else if (const auto* elements = std::get_if<Array>(&value_)) {
    json += '[';
    for (const JsonValue& element : *elements) {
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
  if (const auto* text = std::get_if<std::string>(&value_)) return *text;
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
  throw JsonError(fmt::format("JSON value {} is not {}", ToJson().substr(0, kQuotedInErrors), wanted));
}
