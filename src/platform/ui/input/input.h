// Raw input. The window, or a test, reports what happens; the game reads it from the next frame on, as state that holds
// still for the whole frame. The mouse is a touch. Positions are screen pixels from the bottom left.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/geometry.h"

/// The keys that the game tells apart. Back is Escape on a desktop.
enum class Key { Back, Enter, Backspace, Delete, Left, Right, Home, End, Other };

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
  int id = 0;
  Vec2 position;
  /// How far it moved in this frame.
  Vec2 delta;
  TouchPhase phase = TouchPhase::Began;
};

/// One thing that was reported.
struct InputEvent {
  enum class Type { Move, Press, Release, Leave, Cancel, Wheel, KeyPress, KeyRelease, Text };

  Type type;
  int pointer = 0;
  Vec2 position;
  Vec2 wheel;
  Key key = Key::Other;
  std::string text;
};

namespace Input {
inline constexpr int kMouse = 0;

void MovePointer(Vec2 position, int pointer = kMouse);
void PressPointer(Vec2 position, int pointer = kMouse);
void ReleasePointer(Vec2 position, int pointer = kMouse);
/// The mouse has left the window.
void LeavePointer();
/// Ends every press without a click, as when the window loses the focus.
void CancelPointers();
/// In notches; y is positive away from the player, x to the right.
void TurnWheel(Vec2 notches);
/// Report it again for each repeat of a held key.
void PressKey(Key key);
void ReleaseKey(Key key);
void TypeText(std::string_view utf8);

/// The frame's step: takes in what was reported. A touch begins or ends at most once in a frame, so that code which
/// polls sees even the quickest tap; what follows waits for the next frame.
void BeginFrame();

/// This frame's events, in order.
std::span<const InputEvent> Events();
/// The touches that are held or have ended in this frame, oldest first.
std::span<const Touch> Touches();
Vec2 PointerPosition();
bool IsPointerHeld();
bool WasPointerPressed();
bool WasPointerReleased();
Vec2 Wheel();
bool WasKeyPressed(Key key);
bool WasKeyReleased(Key key);
/// Whether any key or pointer went down in this frame.
bool WasAnythingPressed();
}  // namespace Input
