// Listening to a node's pointer events without a component of one's own, and raising events safely.
#pragma once

#include "core/helpers/fun_helper.h"
#include "platform/ui/input/event_trigger.h"

namespace TransformExtensions {

/// A listener that is added twice runs twice.
inline void AddEventTrigger(const Handle<Node>& obj, PointerEventType eventType, Callback<const PointerEvent&> action) {
  obj->GetOrAdd<EventTrigger>()->On(eventType).Add(std::move(action));
}

inline void RemoveEventTrigger(const Handle<Node>& obj, PointerEventType eventType,
                               const Callback<const PointerEvent&>& action) {
  if (const auto trigger = obj->Get<EventTrigger>()) trigger->On(eventType).Remove(action);
}

}  // namespace TransformExtensions

/// A Signal is called like any callback, so the same safe call serves both.
namespace EventExtension {
using FunHelper::SafeInvoke;
}  // namespace EventExtension
