#include "core/json/json_value.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/helpers/parse_number.h"

namespace {

constexpr std::size_t kQuotedInErrors = 40;

}  // namespace

JsonValue::JsonValue(float number) : value_(ParseNumber<double>(fmt::to_string(number)).value_or(number)) {}

// Each container is copied by making its entries blank, then filling them in turn from a list of what is left to copy,
// so that the stack stays the same at any depth.
JsonValue::JsonValue(const JsonValue& other) {
  if (!other.IsArray() && !other.IsObject()) {
    value_ = other.value_;
    return;
  }
  std::vector<std::pair<const JsonValue*, JsonValue*>> pending{{&other, this}};
  while (!pending.empty()) {
    const auto [from, to] = pending.back();
    pending.pop_back();
    if (const auto* elements = std::get_if<Array>(&from->value_)) {
      auto& copy = to->value_.emplace<Array>(elements->size());
      for (std::size_t index = 0; index < copy.size(); ++index) pending.emplace_back(&(*elements)[index], &copy[index]);
    } else if (const auto* members = std::get_if<Object>(&from->value_)) {
      auto& copy = to->value_.emplace<Object>();
      copy.reserve(members->size());
      for (const auto& [name, value] : *members)
        pending.emplace_back(&value, &copy.emplace_back(name, JsonValue()).second);
    } else {
      // No container: the variant's own copy does not recurse.
      to->value_ = from->value_;
    }
  }
}

JsonValue& JsonValue::operator=(const JsonValue& other) {
  // Copied first, since `other` may lie within this value.
  if (this != &other) *this = JsonValue(other);
  return *this;
}

JsonValue& JsonValue::operator=(JsonValue&& other) noexcept {
  // The old value goes with `taken`, after `other` has left it: `other` may lie within it.
  JsonValue taken(std::move(other));
  std::swap(value_, taken.value_);
  return *this;
}

// The entries that are containers themselves are moved to a list and emptied in turn, so that no destructor meets a
// nested container.
JsonValue::~JsonValue() {
  std::vector<JsonValue> pending;
  TakeChildren(pending);
  while (!pending.empty()) {
    JsonValue last = std::move(pending.back());
    pending.pop_back();
    last.TakeChildren(pending);
  }
}

void JsonValue::TakeChildren(std::vector<JsonValue>& into) {
  const auto take = [&into](JsonValue& child) {
    const auto* elements = std::get_if<Array>(&child.value_);
    const auto* members = std::get_if<Object>(&child.value_);
    if ((elements && !elements->empty()) || (members && !members->empty())) into.push_back(std::move(child));
  };
  if (auto* elements = std::get_if<Array>(&value_)) {
    std::ranges::for_each(*elements, take);
    elements->clear();
  } else if (auto* members = std::get_if<Object>(&value_)) {
    for (auto& member : *members) take(member.second);
    members->clear();
  }
}

bool JsonValue::operator==(const JsonValue& other) const {
  if (!IsArray() && !IsObject()) return value_ == other.value_;
  std::vector<std::pair<const JsonValue*, const JsonValue*>> pending{{this, &other}};
  while (!pending.empty()) {
    const auto [left, right] = pending.back();
    pending.pop_back();
    if (left->value_.index() != right->value_.index()) return false;
    if (const auto* elements = std::get_if<Array>(&left->value_)) {
      const Array& others = std::get<Array>(right->value_);
      if (elements->size() != others.size()) return false;
      for (std::size_t index = 0; index < others.size(); ++index)
        pending.emplace_back(&(*elements)[index], &others[index]);
    } else if (const auto* members = std::get_if<Object>(&left->value_)) {
      const Object& others = std::get<Object>(right->value_);
      if (members->size() != others.size()) return false;
      for (std::size_t index = 0; index < others.size(); ++index) {
        if ((*members)[index].first != others[index].first) return false;
        pending.emplace_back(&(*members)[index].second, &others[index].second);
      }
    } else if (left->value_ != right->value_) {
      return false;
    }
  }
  return true;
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
  if (IsNull()) return {};
  if (!IsFlag() && !IsNumber()) ThrowIsNot("a text");
  return ToJson();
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
  if (std::holds_alternative<TooDeep>(value_)) {
    throw JsonError(fmt::format("JSON text nests arrays and objects more than {} deep", kMostDepth));
  }
  if (const auto* huge = std::get_if<HugeNumber>(&value_)) {
    throw JsonError(
        fmt::format("JSON number {} is beyond any that the game holds", huge->digits.substr(0, kQuotedInErrors)));
  }
  throw JsonError(fmt::format("JSON value {} is not {}", ToJsonShort(kQuotedInErrors), wanted));
}
