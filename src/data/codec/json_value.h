// A JSON value of any shape, with the game's text form: no white space, members in the order added.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

/// Text that is not JSON, or a value that does not fit what it is read into.
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  JsonError(const std::string& what, std::size_t offset) : std::runtime_error(what), offset(offset) {}

  /// For text that is not JSON: how far into it the parser read, in bytes.
  std::optional<std::size_t> offset;
};

class JsonValue {
 public:
  using Array = std::vector<JsonValue>;
  using Object = std::vector<std::pair<std::string, JsonValue>>;

  JsonValue() = default;
  JsonValue(bool flag) : value_(flag) {}
  template <std::integral Integer>
  JsonValue(Integer number) : value_(static_cast<std::int64_t>(number)) {}
  /// Keeps the float's own shortest digits: 0.1f is written 0.1.
  JsonValue(float number);
  JsonValue(double number) : value_(number) {}
  JsonValue(const char* text) : value_(std::string(text)) {}
  JsonValue(std::string text) : value_(std::move(text)) {}
  JsonValue(Array elements) : value_(std::move(elements)) {}
  JsonValue(Object members) : value_(std::move(members)) {}

  /// Blank text gives null.
  static JsonValue Parse(std::string_view json);
  std::string ToJson() const;

  bool IsNull() const { return std::holds_alternative<std::monostate>(value_); }
  bool IsString() const { return std::holds_alternative<std::string>(value_); }
  bool IsArray() const { return std::holds_alternative<Array>(value_); }
  bool IsObject() const { return std::holds_alternative<Object>(value_); }

  // These throw JsonError when the value is not of that kind. Servers quote numbers at will, so a number and its text
  // stand in for each other.
  bool AsBool() const;
  std::int64_t AsLong() const;
  double AsDouble() const;
  /// "" for null.
  std::string AsString() const;
  const Array& AsArray() const;
  const Object& AsObject() const;

  /// The member of exactly that name; null when there is none or this is no object.
  const JsonValue* Find(std::string_view name) const;
  /// Adds or replaces a member. A null value becomes an object first.
  void Set(std::string_view name, JsonValue value);

  bool operator==(const JsonValue&) const;

 private:
  void AppendTo(std::string& json) const;
  [[noreturn]] void ThrowIsNot(std::string_view wanted) const;

  std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> value_;
};
