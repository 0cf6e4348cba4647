// Turns raw input into the events of pointer_handlers.h, and hands keys to the component that has the keyboard.
#pragma once

#include <string_view>

#include "platform/scene/node.h"
#include "platform/ui/input/input.h"

/// A component that can be given the keyboard.
class KeyboardHandler {
 public:
  virtual ~KeyboardHandler() = default;

  virtual void OnKey(Key key) = 0;
  virtual void OnText(std::string_view utf8) = 0;
  virtual void OnKeyboardLost() = 0;
};

namespace EventSystem {

/// The frame's step, after Input::BeginFrame().
void Dispatch();

/// While it is off no control answers, and a press under way ends without a click. Raw input goes on.
bool IsEnabled();
void SetEnabled(bool enabled);

/// The node that took the latest press: the one whose handler was told, or else the topmost under the pointer.
Handle<Node> PressedNode();
/// The latest press went to no handler, since what was under it had only just come there (see arrivals.h).
bool WasPressRefused();

/// The keyboard goes to a component that is a KeyboardHandler, or to nobody. A press outside its node takes it away.
void GiveKeyboardTo(Handle<Component> component);
Handle<Component> KeyboardOwner();

}  // namespace EventSystem
