// Converting, making, comparing and copying objects, and a store of reusable ones. Calls by name are in
// core/reflection/call_by_name.h.
#pragma once

#include <memory>
#include <utility>

#include "core/helpers/collections_helper.h"
#include "core/lifetime.h"
#include "core/objects/any_value.h"

namespace ObjectHelper {

/// Converts between numbers, flags and text, by the rules of AnyToLong().
template <class T>
T To(const auto& src) {
  if constexpr (std::same_as<T, std::string>) {
    return StringHelper::ToText(src);
  } else if constexpr (std::same_as<T, bool>) {
    return AnyToBool(ToAny(src));
  } else if constexpr (std::floating_point<T>) {
    return static_cast<T>(AnyToDouble(ToAny(src)));
  } else {
    const std::int64_t value = AnyToLong(ToAny(src));
    if (!std::in_range<T>(value)) throw std::overflow_error("the number does not fit");
    return static_cast<T>(value);
  }
}

/// `src` when it is a T, and otherwise `def`.
template <class T>
T As(const std::any& src, T def = {}) {
  const T* value = std::any_cast<T>(&src);
  return value ? *value : def;
}

template <class T, class Source>
Handle<T> As(const Handle<Source>& src, Handle<T> def = {}) {
  const Handle<T> cast = src.template As<T>();
  return cast ? cast : def;
}

template <class T, class... Parameters>
std::shared_ptr<T> New(Parameters&&... parm) {
  return std::make_shared<T>(std::forward<Parameters>(parm)...);
}

template <class T>
void Swap(T& t1, T& t2) {
  std::swap(t1, t2);
}

/// Exchanges one property of two objects.
template <class T>
void Swap(T& t1, T& t2, auto geter, auto seter) {
  auto first = geter(t1);
  seter(t1, geter(t2));
  seter(t2, std::move(first));
}

template <class T>
std::vector<T> ArrayAlloc(int length, const T& value) {
  return std::vector<T>(length, value);
}

/// Whether `nt` is `t` or one of the aliases that `dic` lists for `t`.
template <class T>
bool IsSuperEqualAngle(const T& t, const T& nt, const auto& dic) {
  return t == nt || (dic.contains(t) && CollectionsHelper::Contains(dic.at(t), nt));
}

/// Whether either is an alias of the other, or the two share one.
template <class T>
bool IsSuperEqual(const T& a, const T& b, const auto& dic) {
  if (IsSuperEqualAngle(a, b, dic) || IsSuperEqualAngle(b, a, dic)) return true;
  return dic.contains(a) && dic.contains(b) && CollectionsHelper::HasIntersect(dic.at(a), dic.at(b));
}

/// The value's place among the enumerators, ordered as unsigned numbers; -1 when it is none of them.
template <NamedEnum T>
int EnumIndex(T value) {
  using Unsigned = std::make_unsigned_t<T>;
  if (EnumName(value).empty()) return -1;
  return static_cast<int>(std::ranges::count_if(NamesOf(value), [&](const auto& entry) {
    return static_cast<Unsigned>(entry.value) < static_cast<Unsigned>(value);
  }));
}

/// The value 0 when no enumerator has exactly that name.
template <NamedEnum T>
T ParseEnum(std::string_view str) {
  return EnumFromName<T>(str).value_or(T{});
}

namespace detail {

template <class T>
concept Nullable = std::is_class_v<T> && requires(const T& value) {
  *value;
  static_cast<bool>(value);
};

/// Converts by itself and, if it is a number, without narrowing.
template <class Source, class Target>
concept Fits = std::is_convertible_v<const Source&, Target> && requires(const Source& source) {
  Target{source};
};

template <class Source, class Target>
void CopyField(std::string_view name, const Source& source, Target& target) {
  if constexpr (Nullable<Source>) {
    if (!source) return;
  }
  if constexpr (Fits<Source, Target>) {
    target = source;
  } else if constexpr (Nullable<Source>) {
    CopyField(name, *source, target);
  } else {
    throw std::invalid_argument("the value does not fit the field " + std::string(name));
  }
}

std::any TakeStored(const std::type_info& type, std::string_view key);
void Store(const std::type_info& type, std::string_view key, std::any object);
void DropStored(const std::type_info& type, std::string_view key);

}  // namespace detail

/// Copies each field that `inner` lists in VisitFields() to the field of the same name in `outer`, unless it is null or
/// `excluder(name)` says so. A value that does not fit its target throws.
void LCBFN(auto& inner, auto& outer, const std::function<bool(std::string_view)>& excluder = {}) {
  inner.VisitFields([&](std::string_view name, const auto& source, const auto&...) {
    if (excluder && excluder(name)) return;
    outer.VisitFields([&](std::string_view targetName, auto& target, const auto&...) {
      if (targetName == name) detail::CopyField(name, source, target);
    });
  });
}

// The store keeps a queue for each type and key, and is safe on any thread. An empty key names no queue.

template <class T>
std::shared_ptr<T> GetFromPool(std::string_view key, const std::function<std::shared_ptr<T>()>& creater = {}) {
  if (key.empty()) return nullptr;
  const auto stored = FromAny<std::shared_ptr<T>>(detail::TakeStored(typeid(T), key));
  return stored || !creater ? stored : creater();
}

template <class T>
void PushToPool(std::string_view key, std::shared_ptr<T> obj) {
  if (!key.empty() && obj) detail::Store(typeid(T), key, std::move(obj));
}

template <class T>
void ClearnPool(std::string_view key) {
  detail::DropStored(typeid(T), key);
}

}  // namespace ObjectHelper
