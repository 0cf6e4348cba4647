// A JSON value of any shape, with the game's text form: no white space, members in the order added. Every JSON text
// that the game reads, from its folders, its servers or its plug-ins, is read here, by one parser with one bound on
// nesting; and no operation on a value, from the parser to the destructor, recurses over its depth.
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

  /// The most arrays and objects that a text may open one inside another: deeper than any record of the game, and
  /// few enough that no reader of a value needs to think about its depth.
  static constexpr std::size_t kMostDepth = 64;

  /// A number in the text that no double holds, such as 1e999. It costs only the entry or the field that holds it,
  /// since nothing reads it as a number or a text, and it is written back as the text gave it.
  struct HugeNumber {
    std::string digits;
    bool operator==(const HugeNumber&) const = default;
  };
  /// Stands where the text opened an array or object past kMostDepth. What lay within is not kept, so it too costs only
  /// the entry that holds it: nothing reads it, and it is written as null, or as "..." in ToJsonShort().
  struct TooDeep {
    bool operator==(const TooDeep&) const = default;
  };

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
  JsonValue(HugeNumber number) : value_(std::move(number)) {}
  JsonValue(TooDeep cut) : value_(cut) {}

  // Values built in code may nest as deeply as they like: copying, comparing, writing and destroying one take the same
  // small stack at any depth.
  JsonValue(const JsonValue& other);
  JsonValue(JsonValue&& other) noexcept = default;
  JsonValue& operator=(const JsonValue& other);
  JsonValue& operator=(JsonValue&& other) noexcept;
  ~JsonValue();

  /// Blank text gives null. Throws JsonError for text that is not JSON.
  static JsonValue Parse(std::string_view json);
  std::string ToJson() const;
  /// ToJson() cut after about `mostBytes`, to be quoted in a message at a cost that does not grow with the value.
  std::string ToJsonShort(std::size_t mostBytes) const;

  bool IsNull() const { return std::holds_alternative<std::monostate>(value_); }
  bool IsFlag() const { return std::holds_alternative<bool>(value_); }
  bool IsWholeNumber() const { return std::holds_alternative<std::int64_t>(value_); }
  /// A whole number or any other that a double holds.
  bool IsNumber() const { return IsWholeNumber() || std::holds_alternative<double>(value_); }
  bool IsString() const { return std::holds_alternative<std::string>(value_); }
  bool IsArray() const { return std::holds_alternative<Array>(value_); }
  bool IsObject() const { return std::holds_alternative<Object>(value_); }
  bool IsHugeNumber() const { return std::holds_alternative<HugeNumber>(value_); }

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
  using Variant =
      std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object, HugeNumber, TooDeep>;

  /// Stops once `json` passes `mostBytes`; `isShort` writes ToJsonShort()'s form.
  void AppendTo(std::string& json, std::size_t mostBytes, bool isShort) const;
  [[noreturn]] void ThrowIsNot(std::string_view wanted) const;
  /// The values directly within this one, moved out, leaving this one an empty array or object.
  void TakeChildren(std::vector<JsonValue>& into);

  Variant value_;
};
