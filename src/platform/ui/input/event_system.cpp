/*
 * Dispatch first has Arrivals record the scene, then sends the frame's events in order through
 * Route, to a tracker kept for each pointer id or to the keyboard's owner. What they share lives
 * in one EventState. A press leaves its node and whether it was refused there, to be asked for
 * until the next press.
 */
#include "platform/ui/input/event_system.h"

#include <map>
#include <utility>

#include "core/run_state.h"
#include "platform/scene/log.h"
#include "platform/ui/input/arrivals.h"
#include "platform/ui/input/hit_test.h"
#include "platform/ui/input/pointer_tracker.h"

namespace EventSystem {
namespace {
using Type = InputEvent::Type;

struct EventState {
  std::map<int, PointerTracker> pointers;
  Handle<Node> pressed;
  Handle<Component> keyboardOwner;
  bool enabled = true;
  bool refused = false;
};

EventState& State() { return RunState<EventState>(); }

KeyboardHandler* Keyboard() { return dynamic_cast<KeyboardHandler*>(State().keyboardOwner.Get()); }

void CancelPresses() {
  for (auto& [id, pointer] : State().pointers) pointer.Cancel();
}

// The keyboard is settled before the press is delivered, so a handler that takes the keyboard in
// answer to this press keeps it. A press on empty space takes it away too.
void Press(PointerTracker& pointer, Vec2 position) {
  if (const Handle<Component> owner = KeyboardOwner()) {
    const Handle<Node> hit = NodeAt(position);
    if (!hit || !hit->IsWithin(owner->OwnerNode())) GiveKeyboardTo(nullptr);
  }
  State().pressed = pointer.Press(position);
  State().refused = pointer.WasPressRefused();
}

void Route(const InputEvent& event) {
  PointerTracker& pointer = State().pointers[event.pointer];
  switch (event.type) {
    case Type::Move:
      return pointer.Move(event.position);
    case Type::Press:
      return Press(pointer, event.position);
    case Type::Release:
      pointer.Release(event.position);
      // Only the mouse still points somewhere once its button is up.
      if (event.pointer != Input::kMouse) pointer.Leave();
      return;
    case Type::Leave:
      return pointer.Leave();
    case Type::Cancel:
      // Ends the presses of all pointers, not just the event's own.
      return CancelPresses();
    case Type::Wheel:
      return pointer.TurnWheel(event.wheel);
    case Type::KeyPress:
      if (Keyboard()) Keyboard()->OnKey(event.key);
      return;
    case Type::Text:
      if (Keyboard()) Keyboard()->OnText(event.text);
      return;
    case Type::KeyRelease:
      return;
  }
}
}  // namespace

void Dispatch() {
  Arrivals::Record();
  for (const InputEvent& event : Input::Events()) {
    if (event.type == Type::Press) {
      // Cleared even while input is off, so that no answer outlives its press.
      State().pressed = nullptr;
      State().refused = false;
    }
    // Asked anew for each event, since a handler may switch input off midway through the frame.
    if (IsEnabled()) Log::Protect("an input event", [&] { Route(event); });
  }
  if (!IsEnabled()) CancelPresses();
}

bool IsEnabled() { return State().enabled; }
void SetEnabled(bool enabled) { State().enabled = enabled; }

Handle<Node> PressedNode() { return State().pressed; }
bool WasPressRefused() { return State().refused; }

void GiveKeyboardTo(Handle<Component> component) {
  if (component == KeyboardOwner()) return;
  KeyboardHandler* const previous = Keyboard();
  // The new owner is in place before the old one is told, so a call to GiveKeyboardTo from
  // OnKeyboardLost is not overwritten.
  State().keyboardOwner = std::move(component);
  if (previous) previous->OnKeyboardLost();
}

Handle<Component> KeyboardOwner() { return State().keyboardOwner; }

}  // namespace EventSystem
