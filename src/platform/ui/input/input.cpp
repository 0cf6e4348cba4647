/*
 * Turns reports that may come at any time into input state that changes only in BeginFrame. The
 * report functions append to one queue. BeginFrame drops what the last frame left, then moves
 * events from the front of the queue into the frame's list and applies each to the touches, the
 * pointer position and the wheel sum. The query functions only read that state, so their answers
 * hold until the next BeginFrame.
 */
#include "platform/ui/input/input.h"

#include <algorithm>
#include <deque>
#include <vector>

#include "core/run_state.h"

namespace Input {
namespace {
using Type = InputEvent::Type;

struct InputState {
  std::deque<InputEvent> reported;
  std::vector<InputEvent> events;
  std::vector<Touch> touches;
  Vec2 position;
  Vec2 wheel;
};

InputState& State() { return RunState<InputState>(); }
void Report(InputEvent event) { State().reported.push_back(std::move(event)); }

// Points into the touches vector, so the result must not be kept once a touch is added or erased.
Touch* FindTouch(int id) {
  const auto found = std::ranges::find(State().touches, id, &Touch::id);
  return found == State().touches.end() ? nullptr : &*found;
}

bool AnyTouchIn(TouchPhase phase) { return std::ranges::count(State().touches, phase, &Touch::phase) > 0; }

bool HasKeyEvent(Type type, Key key) {
  return std::ranges::any_of(Events(), [=](const InputEvent& event) { return event.type == type && event.key == key; });
}

// Holds back a press or release whose own touch has already begun or ended in this frame. Down, up
// and down of one pointer, queued together, are spread over three frames: Began, Ended, Began.
bool MustWaitAFrame(const InputEvent& event) {
  if (event.type != Type::Press && event.type != Type::Release) return false;
  const Touch* touch = FindTouch(event.pointer);
  return touch && (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended);
}

void ApplyPointerEvent(const InputEvent& event) {
  State().position = event.position;
  Touch* touch = FindTouch(event.pointer);
  // Without a touch, a move is mere hovering and a release has nothing to end; only a press
  // creates one.
  if (!touch) {
    if (event.type == Type::Press) State().touches.push_back({.id = event.pointer, .position = event.position});
    return;
  }
  if (touch->phase == TouchPhase::Ended) return;
  touch->delta += event.position - touch->position;
  touch->position = event.position;
  // A touch that began in this frame stays Began when it also moves, or WasPointerPressed would
  // miss it. The movement still shows in its delta.
  if (event.type == Type::Release) {
    touch->phase = TouchPhase::Ended;
  } else if (touch->phase == TouchPhase::Stationary && touch->delta != Vec2()) {
    touch->phase = TouchPhase::Moved;
  }
}

void Apply(const InputEvent& event) {
  switch (event.type) {
    case Type::Move:
    case Type::Press:
    case Type::Release:
      ApplyPointerEvent(event);
      break;
    case Type::Cancel:
      // The touches stay listed as Ended until the next BeginFrame, so WasPointerReleased answers
      // true after a cancel too.
      for (Touch& touch : State().touches) touch.phase = TouchPhase::Ended;
      break;
    case Type::Wheel:
      State().wheel += event.wheel;
      break;
    default:
      break;
  }
}
}  // namespace

void MovePointer(Vec2 position, int pointer) { Report({Type::Move, pointer, position}); }
void PressPointer(Vec2 position, int pointer) { Report({Type::Press, pointer, position}); }
void ReleasePointer(Vec2 position, int pointer) { Report({Type::Release, pointer, position}); }
void LeavePointer() { Report({Type::Leave, kMouse}); }
void CancelPointers() { Report({Type::Cancel}); }
void TurnWheel(Vec2 notches) { Report({.type = Type::Wheel, .pointer = kMouse, .wheel = notches}); }
void PressKey(Key key) { Report({.type = Type::KeyPress, .key = key}); }
void ReleaseKey(Key key) { Report({.type = Type::KeyRelease, .key = key}); }
void TypeText(std::string_view utf8) { Report({.type = Type::Text, .text = std::string(utf8)}); }

void BeginFrame() {
  InputState& state = State();
  state.events.clear();
  state.wheel = {};
  // Must come before the loop below, which would turn ended touches back into held ones.
  std::erase_if(state.touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
  for (Touch& touch : state.touches) {
    touch.phase = TouchPhase::Stationary;
    touch.delta = {};
  }
  // Stops at the first event that must wait. Everything behind it waits too, even keys and other
  // pointers, which keeps the order of the reports.
  while (!state.reported.empty() && !MustWaitAFrame(state.reported.front())) {
    Apply(state.events.emplace_back(std::move(state.reported.front())));
    state.reported.pop_front();
  }
}

// Both spans view the live vectors, which BeginFrame clears and refills, so they must not be kept
// across frames.
std::span<const InputEvent> Events() { return State().events; }
std::span<const Touch> Touches() { return State().touches; }
Vec2 PointerPosition() { return State().position; }
Vec2 Wheel() { return State().wheel; }

bool IsPointerHeld() {
  return std::ranges::any_of(Touches(), [](const Touch& touch) { return touch.phase != TouchPhase::Ended; });
}

bool WasPointerPressed() { return AnyTouchIn(TouchPhase::Began); }
bool WasPointerReleased() { return AnyTouchIn(TouchPhase::Ended); }
bool WasKeyPressed(Key key) { return HasKeyEvent(Type::KeyPress, key); }
bool WasKeyReleased(Key key) { return HasKeyEvent(Type::KeyRelease, key); }

bool WasAnythingPressed() {
  return WasPointerPressed() || std::ranges::count(Events(), Type::KeyPress, &InputEvent::type) > 0;
}
}  // namespace Input
