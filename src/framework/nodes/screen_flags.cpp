/*
 * Keeps a screen's flags and callback lists as attached data under fixed text keys, with Read and
 * Write choosing the node that the data is kept with. A callback list is changed by reading a
 * copy, editing it and storing it again, so a run goes over its own copy whatever its callbacks
 * add or remove. The close run ignores such changes, while the will-close run stops at them.
 */
#include "framework/nodes/screen_flags.h"

#include <algorithm>

#include "core/helpers/fun_helper.h"
#include "framework/config/logger.h"
#include "framework/nodes/attached_data.h"

namespace TransformExtensions {
namespace {

using namespace AttachDataExtention;
using Callbacks = std::vector<ScreenCallback>;

// Item binders are attached in the same way under "ic", so a key here must differ from that one
// and from the others.
constexpr std::string_view kIsOpen = "isOpen";
constexpr std::string_view kIsBroken = "isBroken";
constexpr std::string_view kIsAnimation = "isAnimation";
constexpr std::string_view kCloseCallbacks = "closeCallbacks";
constexpr std::string_view kWillCloseCallbacks = "willCloseCallbacks";

template <class T>
T Read(const Handle<Node>& go, const Handle<Node>& host, std::string_view key) {
  // Setter and getter must be given the same host, since a value kept with a separate host is not
  // found through the node alone.
  return GetData<T>(go, host ? host : go, key);
}

// T must be the type that is read back later: a bool or a list that is read as another type
// throws.
template <class T>
void Write(const Handle<Node>& go, const Handle<Node>& host, std::string_view key, T value) {
  AddData(go, host ? host : go, key, std::move(value));
}

void AddCallback(const Handle<Node>& go, const Handle<Node>& host, std::string_view key, ScreenCallback callback) {
  auto callbacks = Read<Callbacks>(go, host, key);
  callbacks.push_back(std::move(callback));
  Write(go, host, key, std::move(callbacks));
}

void RemoveCallback(const Handle<Node>& go, const Handle<Node>& host, std::string_view key,
                    const ScreenCallback& callback) {
  // Without a callback the list starts out empty, so the write below clears what was stored.
  // Otherwise one match goes: removing A from A, B, A leaves B, A.
  auto callbacks = callback ? Read<Callbacks>(go, host, key) : Callbacks();
  if (const auto found = std::ranges::find(callbacks, callback); found != callbacks.end()) callbacks.erase(found);
  Write(go, host, key, std::move(callbacks));
}

}  // namespace

bool GetUIIsOpen(const Handle<Node>& go, const Handle<Node>& host) { return Read<bool>(go, host, kIsOpen); }

void SetUIIsOpen(const Handle<Node>& go, bool isOpen, const Handle<Node>& host) { Write(go, host, kIsOpen, isOpen); }

bool GetUIIsBroken(const Handle<Node>& go, const Handle<Node>& host) { return Read<bool>(go, host, kIsBroken); }

void SetUIIsBroken(const Handle<Node>& go, bool isBroken, const Handle<Node>& host) {
  Write(go, host, kIsBroken, isBroken);
}

bool IsAnimation(const Handle<Node>& go, const Handle<Node>& host) { return Read<bool>(go, host, kIsAnimation); }

void SetIsAnimation(const Handle<Node>& go, bool isAnimation, const Handle<Node>& host) {
  Write(go, host, kIsAnimation, isAnimation);
}

void AddCloseCallback(const Handle<Node>& go, ScreenCallback callback, const Handle<Node>& host) {
  AddCallback(go, host, kCloseCallbacks, std::move(callback));
}

void RemoveCloseCallback(const Handle<Node>& go, const ScreenCallback& callback, const Handle<Node>& host) {
  RemoveCallback(go, host, kCloseCallbacks, callback);
}

void ExecuteCloseCallback(const Handle<Node>& go, const Handle<Node>& host) {
  for (const ScreenCallback& callback : Read<Callbacks>(go, host, kCloseCallbacks)) FunHelper::SafeInvoke(callback, go);
}

void AddWillCloseCallback(const Handle<Node>& go, ScreenCallback callback, const Handle<Node>& host) {
  AddCallback(go, host, kWillCloseCallbacks, std::move(callback));
}

void RemoveWillCloseCallback(const Handle<Node>& go, const ScreenCallback& callback, const Handle<Node>& host) {
  RemoveCallback(go, host, kWillCloseCallbacks, callback);
}

void ExecuteWillCloseCallback(const Handle<Node>& go, const Handle<Node>& host) {
  const auto callbacks = Read<Callbacks>(go, host, kWillCloseCallbacks);
  for (const ScreenCallback& callback : callbacks) {
    FunHelper::SafeInvoke(callback, go);
    // If a callback destroyed the node there is no list to compare, and the remaining callbacks
    // still run. Lists are compared by content, so a change that ends in an equal list passes.
    if (go && Read<Callbacks>(go, host, kWillCloseCallbacks) != callbacks) {
      return CLoger::LogException("The will-close callbacks of " + go->Name() + " were changed while they ran");
    }
  }
}

}  // namespace TransformExtensions
