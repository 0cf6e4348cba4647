// Reading a record that the account store keeps as JSON text, so that text which does not decode, or a value that no
// play reaches, costs no more than that one record or field.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/codec/json.h"
#include "data/store/account_data_manager.h"

namespace AccountDataManager {
namespace detail {

template <class T>
std::shared_ptr<T> Decode(const std::string& text, std::string& reason) {
  auto record = std::make_shared<T>();
  try {
    JsonHelper::PopulateObject(text, *record);
    return record;
  } catch (const JsonError& error) {
    reason = error.what();
    return nullptr;
  }
}

/// Whether setting a field to the nearest value that its rule allows loses something of the player's.
template <class Rule>
constexpr bool IsProgress() {
  if constexpr (requires { Rule::kIsProgress; }) {
    return Rule::kIsProgress;
  } else {
    return false;
  }
}

/// Puts the field right when it holds a value that its rule does not allow: from `spare`, the field as the other copy
/// holds it, where that value is allowed, and else to the nearest allowed value.
template <class Field, class Rule>
void HoldToRule(std::string_view key, std::string_view name, Field& field, const Field* spare, const Rule& allows) {
  if (allows.Holds(field)) return;
  const std::string held = JsonHelper::ToJson(field);
  const bool isFromOther = spare && allows.Holds(*spare);
  field = isFromOther ? *spare : allows.Nearest(field);
  ReportUnreachable(key, name, held, isFromOther, IsProgress<Rule>());
}

/// Holds each field that names a rule to it. `other` is the record as the other copy holds it, if it does.
template <class T>
void HoldToRules(std::string_view key, T& record, const T* other) {
  if constexpr (json_detail::Record<T>) {
    // The same record lists the same fields in the same order.
    std::vector<const void*> others;
    if (other) {
      const_cast<T&>(*other).VisitFields(
          [&](std::string_view, const auto& field, const auto&...) { others.push_back(&field); });
    }
    std::size_t index = 0;
    record.VisitFields([&]<class Field, class... Rule>(std::string_view name, Field& field, const Rule&... rule) {
      const auto* spare = other ? static_cast<const Field*>(others[index]) : nullptr;
      ++index;
      if constexpr (sizeof...(Rule) > 0) HoldToRule(key, name, field, spare, rule...);
    });
  }
}

}  // namespace detail

/// The record stored under the key. Text that does not decode is taken from the other copy when that decodes, and
/// else the record starts from its defaults; either way this is reported once, here. Then its fields are held to their
/// rules.
template <class T>
std::shared_ptr<T> ReadStored(std::string_view key) {
  std::string reason;
  const std::optional<std::string> spare = GetOtherCopyString(key);
  std::string spareReason;
  std::shared_ptr<T> other = spare ? detail::Decode<T>(*spare, spareReason) : nullptr;
  if (auto record = detail::Decode<T>(GetString(key), reason)) {
    detail::HoldToRules(key, *record, other.get());
    return record;
  }
  ReportUnreadable(key, reason, /*isFromBackup=*/other != nullptr);
  if (!other) return std::make_shared<T>();
  detail::HoldToRules(key, *other, static_cast<const T*>(nullptr));
  return other;
}

}  // namespace AccountDataManager
