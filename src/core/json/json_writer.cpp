// The game's text form of a value, written with a list of the arrays and objects still open rather than by recursion.
#include <cmath>

#include <fmt/format.h>

#include "core/helpers/unicode.h"
#include "core/json/json_value.h"

namespace {

void AppendEscaped(std::string& json, char32_t character) {
  constexpr std::u32string_view kHaveLetters = U"\"\\\b\f\n\r\t";
  constexpr std::string_view kLetters = "\"\\bfnrt";
  const bool breaksLine = character == U'\u0085' || character == U'\u2028' || character == U'\u2029';
  if (const std::size_t index = kHaveLetters.find(character); index != kHaveLetters.npos) {
    json += {'\\', kLetters[index]};
  } else if (character < U' ' || breaksLine) {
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
  if (text.find_first_of(".e") == std::string::npos) text += ".0";
  return text;
}

}  // namespace

std::string JsonValue::ToJson() const {
  std::string json;
  AppendTo(json, std::string::npos, /*isShort=*/false);
  return json;
}

std::string JsonValue::ToJsonShort(std::size_t mostBytes) const {
  std::string json;
  AppendTo(json, mostBytes, /*isShort=*/true);
  if (json.size() <= mostBytes) return json;
  // Cut between characters, not within one.
  std::size_t cut = mostBytes;
  while (cut > 0 && (static_cast<unsigned char>(json[cut]) & 0xC0) == 0x80) --cut;
  json.resize(cut);
  return json + "...";
}

void JsonValue::AppendTo(std::string& json, std::size_t mostBytes, bool isShort) const {
  struct Open {
    const JsonValue* container;
    std::size_t next = 0;
  };
  std::vector<Open> open;
  // Writes a value whole, or opens it.
  const auto start = [&](const JsonValue& value) {
    const Variant& held = value.value_;
    if (const auto* flag = std::get_if<bool>(&held)) {
      json += *flag ? "true" : "false";
    } else if (const auto* whole = std::get_if<std::int64_t>(&held)) {
      json += std::to_string(*whole);
    } else if (const auto* real = std::get_if<double>(&held)) {
      json += NumberText(*real);
    } else if (const auto* text = std::get_if<std::string>(&held)) {
      AppendQuoted(json, *text);
    } else if (const auto* huge = std::get_if<HugeNumber>(&held)) {
      // As the text gave it, to be named in the log as the player's file holds it.
      json += huge->digits;
    } else if (std::holds_alternative<Array>(held)) {
      json += '[';
      open.push_back({&value});
    } else if (std::holds_alternative<Object>(held)) {
      json += '{';
      open.push_back({&value});
    } else if (std::holds_alternative<TooDeep>(held) && isShort) {
      json += "...";
    } else {
      json += "null";
    }
  };
  start(*this);
  while (!open.empty() && json.size() <= mostBytes) {
    const auto [container, next] = open.back();
    if (const auto* elements = std::get_if<Array>(&container->value_)) {
      if (next == elements->size()) {
        json += ']';
        open.pop_back();
        continue;
      }
      if (next > 0) json += ',';
      ++open.back().next;
      start((*elements)[next]);
    } else {
      const Object& members = std::get<Object>(container->value_);
      if (next == members.size()) {
        json += '}';
        open.pop_back();
        continue;
      }
      if (next > 0) json += ',';
      ++open.back().next;
      AppendQuoted(json, members[next].first);
      json += ':';
      start(members[next].second);
    }
  }
}
