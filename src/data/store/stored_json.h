// Reading a record that the account store keeps as JSON text, so that text which does not decode costs no more than
// that one record, and a value that does not fit its field, or that no play reaches, no more than that one field.
#pragma once

#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/codec/json.h"
#include "data/store/account_data_manager.h"

namespace AccountDataManager {
namespace detail {

/// The members of a stored record that did not fit their fields, each with the text that it held.
using Unfit = std::map<std::string, std::string, std::less<>>;
/// The elements of a stored list of records that did not fit, by the list's name and then their place in the list.
using UnfitElements = std::map<std::string, std::map<std::size_t, std::string>, std::less<>>;

/// A list whose elements are records, such as power stocks: read element by element, as a map is entry by entry.
template <class T>
concept RecordList = !json_detail::Map<T> && requires {
  typename T::value_type;
}
&&json_detail::Record<typename T::value_type>;

/// The elements of `stored` that fit, in order; each other one is named in `unfit`.
template <class List>
List DecodeElements(const JsonValue::Array& stored, std::map<std::size_t, std::string>& unfit) {
  List list;
  for (std::size_t index = 0; index < stored.size(); ++index) {
    try {
      list.insert(list.end(), json_detail::DecodeNew<typename List::value_type>(stored[index]));
    } catch (const JsonError&) {
      unfit.emplace(index, stored[index].ToJson());
    }
  }
  return list;
}

/// The record, read member by member: a member that does not fit its field leaves that field as it was and is named in
/// `unfit`. A map's entries, and a list of records' elements, are read one by one in the same way. Throws JsonError
/// only for text that is not JSON, or not of the record's shape at all.
template <class T>
void DecodeMembers(const JsonValue& value, T& record, Unfit& unfit, UnfitElements& unfitElements) {
  const auto tryOne = [&unfit](std::string_view name, const JsonValue& member, auto& field) {
    auto before = field;
    try {
      json_detail::Decode(member, field);
    } catch (const JsonError&) {
      field = std::move(before);
      unfit.emplace(name, member.ToJson());
    }
  };
  if (value.IsNull()) return;
  if constexpr (json_detail::Record<T>) {
    const JsonValue::Object& members = value.AsObject();
    record.VisitFields([&]<class Field>(std::string_view name, Field& field, const auto&...) {
      const JsonValue* member = json_detail::FindMember(members, name);
      if (!member) return;
      if constexpr (RecordList<Field>) {
        if (member->IsArray()) {
          std::map<std::size_t, std::string> elements;
          field = DecodeElements<Field>(member->AsArray(), elements);
          if (!elements.empty()) unfitElements.emplace(name, std::move(elements));
          return;
        }
      }
      tryOne(name, *member, field);
    });
  } else if constexpr (json_detail::Map<T>) {
    for (const auto& [key, member] : value.AsObject()) {
      std::pair<typename T::key_type, typename T::mapped_type> entry;
      try {
        entry.first = json_detail::DecodeNew<typename T::key_type>(JsonValue(key));
      } catch (const JsonError&) {
        unfit.emplace(key, member.ToJson());
        continue;
      }
      tryOne(key, member, entry.second);
      if (!unfit.contains(key)) record.insert_or_assign(std::move(entry.first), std::move(entry.second));
    }
  } else {
    json_detail::Decode(value, record);
  }
}

template <class T>
struct Decoded {
  std::shared_ptr<T> record;
  Unfit unfit;
  UnfitElements unfitElements;
  /// The record as it was stored, for the log to show what a field held before it was read.
  JsonValue stored;

  /// The member that the field was read from whole, if it was.
  const JsonValue* StoredMember(std::string_view name) const {
    if (!stored.IsObject() || unfit.contains(name) || unfitElements.contains(name)) return nullptr;
    return json_detail::FindMember(stored.AsObject(), name);
  }
};

template <class T>
Decoded<T> Decode(const std::string& text, std::string& reason) {
  Decoded<T> decoded{std::make_shared<T>()};
  try {
    decoded.stored = JsonValue::Parse(text);
    DecodeMembers(decoded.stored, *decoded.record, decoded.unfit, decoded.unfitElements);
    if constexpr (requires { decoded.record->OnRead(); }) decoded.record->OnRead();
    return decoded;
  } catch (const JsonError& error) {
    reason = error.what();
    return {};
  }
}

/// Puts each element of the list that did not fit back in its place as `spare`, the list as the other copy holds it,
/// holds it there, and else leaves it out; either is reported.
template <class List>
void PutElementsRight(std::string_view key, std::string_view name, List& list,
                      const std::map<std::size_t, std::string>& unfit, const List* spare) {
  std::vector<typename List::value_type> elements(list.begin(), list.end());
  std::size_t leftOut = 0;
  for (const auto& [index, held] : unfit) {
    std::optional<std::string> now;
    if (spare && index < spare->size()) {
      const auto& element = *std::next(spare->begin(), static_cast<std::ptrdiff_t>(index));
      const std::size_t place = std::min(index - leftOut, elements.size());
      elements.insert(elements.begin() + static_cast<std::ptrdiff_t>(place), element);
      now = JsonHelper::ToJson(element);
    } else {
      ++leftOut;
    }
    ReportUnfit(key, std::string(name) + '[' + std::to_string(index) + ']', held, now, now.has_value());
  }
  list = List(elements.begin(), elements.end());
}

/// Each member of the record that did not fit its field takes the field as the other copy holds it, where that copy
/// read it, and else keeps the field's default; either is reported. For a map, a missing entry stands for the default.
template <class T>
void PutUnfitRight(std::string_view key, Decoded<T>& read, const Decoded<T>* other) {
  T& record = *read.record;
  const Unfit& unfit = read.unfit;
  const auto report = [&](const std::string& name, const std::string& held, const std::optional<std::string>& now,
                          bool isFromOther) { ReportUnfit(key, name, held, now, isFromOther); };
  if constexpr (json_detail::Record<T>) {
    std::vector<const void*> others;
    if (other && other->record) {
      other->record->VisitFields(
          [&](std::string_view, const auto& field, const auto&...) { others.push_back(&field); });
    }
    std::size_t index = 0;
    record.VisitFields([&]<class Field>(std::string_view name, Field& field, const auto&...) {
      const void* spare = others.empty() ? nullptr : others[index];
      ++index;
      const bool isSpareWhole = spare && !other->unfit.contains(name) && !other->unfitElements.contains(name);
      if constexpr (RecordList<Field>) {
        if (const auto elements = read.unfitElements.find(name); elements != read.unfitElements.end()) {
          PutElementsRight(key, name, field, elements->second,
                           isSpareWhole ? static_cast<const Field*>(spare) : nullptr);
        }
      }
      const auto found = unfit.find(name);
      if (found == unfit.end()) return;
      const bool isFromOther = spare && !other->unfit.contains(name);
      if (isFromOther) field = *static_cast<const Field*>(spare);
      report(found->first, found->second, JsonHelper::ToJson(field), isFromOther);
    });
  } else if constexpr (json_detail::Map<T>) {
    for (const auto& [name, held] : unfit) {
      bool isFromOther = false;
      std::optional<std::string> now;
      if (other && other->record && !other->unfit.contains(name)) {
        try {
          const auto entryKey = json_detail::DecodeNew<typename T::key_type>(JsonValue(name));
          if (const auto spare = other->record->find(entryKey); spare != other->record->end()) {
            record.insert_or_assign(entryKey, spare->second);
            isFromOther = true;
            now = JsonHelper::ToJson(spare->second);
          }
        } catch (const JsonError&) {
          // A key that cannot be a key of the map: the entry is dropped.
        }
      }
      report(name, held, now, isFromOther);
    }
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

/// Whether the value that the rule puts a field right to is the allowed one nearest to what it held, rather than the
/// one that play starts from.
template <class Rule>
constexpr bool IsNearest() {
  if constexpr (requires { Rule::kIsFallback; }) {
    return !Rule::kIsFallback;
  } else {
    return true;
  }
}

/// Puts the field right when it holds a value that its rule does not allow: from `spare`, the field as the other copy
/// holds it, where that value is allowed, and else to the nearest allowed value. `stored` is the member that the
/// field was read from, which the log shows: reading may have added to it.
template <class Field, class Rule>
void HoldToRule(std::string_view key, std::string_view name, Field& field, const Field* spare, const JsonValue* stored,
                const Rule& allows) {
  if (allows.Holds(field)) return;
  const std::string held = stored ? stored->ToJson() : JsonHelper::ToJson(field);
  const bool isFromOther = spare && allows.Holds(*spare);
  field = isFromOther ? *spare : allows.Nearest(field);
  ReportUnreachable(key, name, held, JsonHelper::ToJson(field),
                    {.isFromOther = isFromOther, .isNearest = IsNearest<Rule>(), .isLoss = IsProgress<Rule>()});
}

/// Holds each field that names a rule to it. `other` is the record as the other copy holds it, if it does; its fields
/// named in `otherUnfit` are not what that copy holds. `read` is the record as it was read, if it was.
template <class T>
void HoldToRules(std::string_view key, T& record, const T* other, const Unfit& otherUnfit = {},
                 const Decoded<T>* read = nullptr) {
  if constexpr (json_detail::Record<T>) {
    // The same record lists the same fields in the same order.
    std::vector<const void*> others;
    if (other) {
      const_cast<T&>(*other).VisitFields(
          [&](std::string_view, const auto& field, const auto&...) { others.push_back(&field); });
    }
    std::size_t index = 0;
    record.VisitFields([&]<class Field, class... Rule>(std::string_view name, Field& field, const Rule&... rule) {
      const auto* spare = other && !otherUnfit.contains(name) ? static_cast<const Field*>(others[index]) : nullptr;
      ++index;
      if constexpr (sizeof...(Rule) > 0) {
        HoldToRule(key, name, field, spare, read ? read->StoredMember(name) : nullptr, rule...);
      }
    });
  }
}

/// Whether every save that the game writes holds the record, so that a save without it has lost it.
template <class T>
constexpr bool IsInEverySave() {
  if constexpr (requires { T::kIsInEverySave; }) {
    return T::kIsInEverySave;
  } else {
    return false;
  }
}

}  // namespace detail

/// The record stored under the key. Text that does not decode, or a record that the other copy holds and this one
/// lacks, is taken from the other copy when that decodes, and stored so, and else the record starts from its defaults;
/// either way this is reported once, here. A member that does not fit its field costs only that field, and then each
/// field is held to its rule.
template <class T>
std::shared_ptr<T> ReadStored(std::string_view key) {
  std::string reason;
  const std::optional<std::string> spare = GetOtherCopyString(key);
  std::string spareReason;
  detail::Decoded<T> other = spare ? detail::Decode<T>(*spare, spareReason) : detail::Decoded<T>{};
  if (const std::optional<std::string> text = FindString(key)) {
    if (detail::Decoded<T> read = detail::Decode<T>(*text, reason); read.record) {
      detail::PutUnfitRight(key, read, &other);
      detail::HoldToRules(key, *read.record, other.record.get(), other.unfit, &read);
      return read.record;
    }
  } else if (spare || HasKey(key) || (detail::IsInEverySave<T>() && IsOpenedFromACopy())) {
    reason = HasKey(key) ? "it is not a text" : "it is missing";
  } else {
    // A record that play has not written yet.
    return std::make_shared<T>();
  }
  ReportUnreadable(key, reason, /*isFromBackup=*/other.record != nullptr);
  if (!other.record) return std::make_shared<T>();
  detail::PutUnfitRight<T>(key, other, nullptr);
  detail::HoldToRules(key, *other.record, static_cast<const T*>(nullptr), {}, &other);
  // Stored at once: a record that play leaves as it is would otherwise stay lost in the file, and the backup, which
  // follows the file, would lose it next.
  SetString(key, JsonHelper::ToJson(*other.record));
  return other.record;
}

}  // namespace AccountDataManager
