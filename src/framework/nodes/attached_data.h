// Hangs typed values on a node without giving it a component of its own. They are kept by a host, usually the screen or
// view that does the work, and go when the host goes. Nothing here throws: a dead node or host, or an empty key, makes
// a write do nothing and a read answer its default.
#pragma once

#include "framework/nodes/attached_store.h"

namespace AttachDataExtention {

/// The node that keeps the data, given as itself or as any of its components.
class Host {
 public:
  Host(const Component* component) : node(component && component->IsAlive() ? component->Owner() : nullptr) {}
  Host(Handle<Node> owner) : node(std::move(owner)) {}
  template <std::derived_from<Component> T>
  Host(const Handle<T>& component) : Host(component.Get()) {}

  Handle<Node> node;
};

namespace detail {

/// The values of `obj` on that host; null when the call is to do nothing.
DataContaner::Values* GetContaner(const Handle<Node>& obj, const Host& host, std::string_view key);
const AttachedValue* FindValue(const Handle<Node>& obj, const Host& host, std::string_view key);
void LogFailure(const std::exception& error);

}  // namespace detail

template <class T>
void AddData(const Handle<Node>& obj, const Host& host, std::string_view key, T data) {
  if (auto* values = detail::GetContaner(obj, host, key)) {
    values->insert_or_assign(std::string(key), AttachedValue(std::move(data)));
  }
}

/// A copy of the value: attach a shared_ptr to share a list. A value of another type is logged and gives the default.
template <class T>
Stored<T> GetData(const Handle<Node>& obj, const Host& host, std::string_view key, T defaultValue = {}) {
  try {
    if (const AttachedValue* value = detail::FindValue(obj, host, key)) return value->As<Stored<T>>();
  } catch (const std::exception& error) {
    detail::LogFailure(error);
  }
  return Stored<T>(std::move(defaultValue));
}

/// Stores and answers `seter(current)`. A failure is logged, stores nothing and gives the default.
template <class T>
T UpdateData(const Handle<Node>& obj, const Host& host, std::string_view key, auto seter, T defaultValue = {}) {
  if (!detail::GetContaner(obj, host, key)) return defaultValue;
  try {
    const AttachedValue* current = detail::FindValue(obj, host, key);
    T updated = seter(current ? current->As<T>() : defaultValue);
    AddData(obj, host, key, updated);
    return updated;
  } catch (const std::exception& error) {
    detail::LogFailure(error);
    return defaultValue;
  }
}

bool HasData(const Handle<Node>& obj, const Host& host, std::string_view key);
void RemoveData(const Handle<Node>& obj, const Host& host, std::string_view key);

// Eight shortcuts that need no key: AddDataA, GetDataA, UpdateDataA, HasDataA and RemoveDataA, and so on up to H.
#define BINGO_DECLARE_SLOT(X, x)                                                                            \
  inline constexpr std::string_view key_##x = "c_d_c_k_" #x "_231";                                         \
  template <class T>                                                                                        \
  void AddData##X(const Handle<Node>& obj, const Host& host, T data) {                                      \
    AddData(obj, host, key_##x, std::move(data));                                                           \
  }                                                                                                         \
  template <class T>                                                                                        \
  Stored<T> GetData##X(const Handle<Node>& obj, const Host& host, T def = {}) {                             \
    return GetData(obj, host, key_##x, std::move(def));                                                     \
  }                                                                                                         \
  template <class T>                                                                                        \
  T UpdateData##X(const Handle<Node>& obj, const Host& host, auto updater, T def = {}) {                    \
    return UpdateData(obj, host, key_##x, updater, std::move(def));                                         \
  }                                                                                                         \
  inline bool HasData##X(const Handle<Node>& obj, const Host& host) { return HasData(obj, host, key_##x); } \
  inline void RemoveData##X(const Handle<Node>& obj, const Host& host) { RemoveData(obj, host, key_##x); }

BINGO_DECLARE_SLOT(A, a)
BINGO_DECLARE_SLOT(B, b)
BINGO_DECLARE_SLOT(C, c)
BINGO_DECLARE_SLOT(D, d)
BINGO_DECLARE_SLOT(E, e)
BINGO_DECLARE_SLOT(F, f)
BINGO_DECLARE_SLOT(G, g)
BINGO_DECLARE_SLOT(H, h)
#undef BINGO_DECLARE_SLOT

}  // namespace AttachDataExtention
