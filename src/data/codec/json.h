// Turns records into JSON text and back, by one set of rules for saves, design tables and server messages.
//
// A record lists its members once, in the order in which they are written; a member that it leaves out is ignored:
//   void VisitFields(auto&& visit) { visit("Coin", Coin); visit("Name", Name); }
// What follows a member's name and field, such as the rules of a design table's row, is no concern of the codec.
// Members may be flags, numbers, enumerations (as numbers), texts, date-times, JsonValues, records, vectors, sets, maps
// with text or integer keys, and optionals or shared_ptrs of these (null when empty).
//
// Reading fills in place: a member that the text does not name keeps its value, and a collection keeps its elements and
// gains the text's. Names match exactly, or failing that in any case. Null empties whatever can be empty.
#pragma once

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/json/json_value.h"
#include "core/time/date_time.h"

namespace json_detail {

struct IgnoreField {
  void operator()(std::string_view, auto&, const auto&...) const {}
};

template <class T>
concept Record = requires(T& record) {
  record.VisitFields(IgnoreField{});
};
template <class T>
concept Map = requires {
  typename T::mapped_type;
};
template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;
template <class T>
concept Shared = std::same_as<T, std::shared_ptr<typename T::element_type>>;

/// The member that a field of that name is read from, or null.
const JsonValue* FindMember(const JsonValue::Object& members, std::string_view name);
DateTime ToDateTime(const JsonValue& value);

template <std::integral Integer>
Integer ToInteger(const JsonValue& value) {
  const std::int64_t number = value.AsLong();
  if (!std::in_range<Integer>(number)) throw JsonError("JSON number " + value.ToJson() + " is out of range");
  return static_cast<Integer>(number);
}

template <class T>
JsonValue Encode(const T& source) {
  if constexpr (std::is_enum_v<T>) {
    return static_cast<std::int64_t>(source);
  } else if constexpr (std::same_as<T, DateTime>) {
    return source.ToIsoString();
  } else if constexpr (Optional<T> || Shared<T>) {
    return source ? Encode(*source) : JsonValue();
  } else if constexpr (Record<T>) {
    JsonValue::Object members;
    // The one field list serves reading too, so it cannot be const.
    const_cast<T&>(source).VisitFields(
        [&](std::string_view name, const auto& field, const auto&...) { members.emplace_back(name, Encode(field)); });
    return members;
  } else if constexpr (std::constructible_from<JsonValue, const T&>) {
    return JsonValue(source);
  } else if constexpr (Map<T>) {
    JsonValue::Object members;
    for (const auto& [key, value] : source) members.emplace_back(Encode(key).AsString(), Encode(value));
    return members;
  } else {
    JsonValue::Array elements;
    for (const auto& element : source) elements.push_back(Encode<typename T::value_type>(element));
    return elements;
  }
}

template <class T>
void Decode(const JsonValue& value, T& target);

template <class T>
T DecodeNew(const JsonValue& value) {
  T target{};
  Decode(value, target);
  return target;
}

template <class T>
void Decode(const JsonValue& value, T& target) {
  if constexpr (std::same_as<T, JsonValue>) {
    target = value;
  } else if constexpr (std::same_as<T, bool>) {
    target = value.AsBool();
  } else if constexpr (std::is_enum_v<T>) {
    target = static_cast<T>(ToInteger<std::underlying_type_t<T>>(value));
  } else if constexpr (std::integral<T>) {
    target = ToInteger<T>(value);
  } else if constexpr (std::floating_point<T>) {
    const double number = value.AsDouble();
    if (std::isfinite(number) && std::abs(number) > std::numeric_limits<T>::max())
      throw JsonError("JSON number " + value.ToJson() + " is out of range");
    target = static_cast<T>(number);
  } else if constexpr (std::same_as<T, std::string>) {
    target = value.AsString();
  } else if constexpr (std::same_as<T, DateTime>) {
    target = ToDateTime(value);
  } else if (value.IsNull()) {
    target = T();
  } else if constexpr (Optional<T>) {
    Decode(value, target ? *target : target.emplace());
  } else if constexpr (Shared<T>) {
    if (!target) target = std::make_shared<typename T::element_type>();
    Decode(value, *target);
  } else if constexpr (Record<T>) {
    const JsonValue::Object& members = value.AsObject();
    target.VisitFields([&](std::string_view name, auto& field, const auto&...) {
      if (const JsonValue* member = FindMember(members, name)) Decode(*member, field);
    });
  } else if constexpr (Map<T>) {
    for (const auto& [key, member] : value.AsObject()) {
      target.insert_or_assign(DecodeNew<typename T::key_type>(key), DecodeNew<typename T::mapped_type>(member));
    }
  } else {
    for (const JsonValue& element : value.AsArray()) {
      target.insert(target.end(), DecodeNew<typename T::value_type>(element));
    }
  }
}

}  // namespace json_detail

/// Whatever reads throws JsonError for text that is not JSON, and for a value that does not fit its member.
namespace JsonHelper {

template <class T>
JsonValue ToJsonValue(const T& source) {
  return json_detail::Encode(source);
}

/// Nothing for null.
template <class T>
std::optional<T> FromJsonValue(const JsonValue& value) {
  if (value.IsNull()) return std::nullopt;
  return json_detail::DecodeNew<T>(value);
}

/// "" for an empty optional or pointer.
template <class T>
std::string ToJson(const T& source) {
  const JsonValue value = ToJsonValue(source);
  return value.IsNull() ? std::string() : value.ToJson();
}

/// Nothing for "" and for "null". DecodeJosn<JsonValue> reads a text of any shape.
template <class T>
std::optional<T> DecodeJosn(std::string_view json) {
  return FromJsonValue<T>(JsonValue::Parse(json));
}

/// Bytes are UTF-8 text.
template <class T>
std::optional<T> FromBytes(std::string_view bytes) {
  return DecodeJosn<T>(bytes);
}

/// A deep copy through JSON.
template <class T>
T Clone(const T& source) {
  return json_detail::DecodeNew<T>(ToJsonValue(source));
}

template <class T>
void PopulateObject(std::string_view json, T& target) {
  if (const JsonValue value = JsonValue::Parse(json); !value.IsNull()) json_detail::Decode(value, target);
}

inline JsonValue ToJObject(std::string_view json) { return JsonValue::Parse(json); }

/// The array under the member `key`; nothing when there is no such member.
template <class T>
std::optional<std::vector<T>> GetArray(const JsonValue& token, std::string_view key) {
  const JsonValue* member = token.Find(key);
  return member ? FromJsonValue<std::vector<T>>(*member) : std::nullopt;
}

}  // namespace JsonHelper
