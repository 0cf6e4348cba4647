// The only file of this layer that sees the JSON library, which is slow to compile.
#include <utility>

#include <nlohmann/json.hpp>

#include "data/codec/json_value.h"

namespace {

using Parsed = nlohmann::ordered_json;

/// Deeper than any record, and shallow enough for the stack.
constexpr int kMaxDepth = 64;

JsonValue Convert(const Parsed& parsed) {
  if (parsed.is_object()) {
    JsonValue::Object members;
    for (const auto& member : parsed.items()) members.emplace_back(member.key(), Convert(member.value()));
    return members;
  }
  if (parsed.is_array()) {
    JsonValue::Array elements;
    for (const Parsed& element : parsed) elements.push_back(Convert(element));
    return elements;
  }
  if (parsed.is_string()) return parsed.get<std::string>();
  if (parsed.is_boolean()) return parsed.get<bool>();
  if (parsed.is_null()) return {};
  const bool tooLarge = parsed.is_number_unsigned() && !std::in_range<std::int64_t>(parsed.get<std::uint64_t>());
  if (parsed.is_number_float() || tooLarge) return parsed.get<double>();
  return parsed.get<std::int64_t>();
}

bool LimitDepth(int depth, Parsed::parse_event_t, Parsed&) {
  if (depth > kMaxDepth) throw JsonError("JSON text is nested too deeply");
  return true;
}

}  // namespace

JsonValue JsonValue::Parse(std::string_view json) {
  if (json.find_first_not_of(" \t\r\n") == std::string_view::npos) return {};
  try {
    return Convert(Parsed::parse(json, LimitDepth));
  } catch (const Parsed::parse_error& error) {
    throw JsonError(error.what(), error.byte);
  } catch (const Parsed::exception& error) {
    throw JsonError(error.what());
  }
}
