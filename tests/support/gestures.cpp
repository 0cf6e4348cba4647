#include "support/gestures.h"

#include "platform/frame.h"
#include "platform/ui/graphics/camera.h"
#include "platform/ui/input/hit_test.h"
#include "platform/ui/input/input.h"

namespace Gestures {
namespace {
constexpr float kFrameSeconds = 1.f / 30;
/// The longest that a hand waits for what it means to press to come into place.
constexpr float kLongestLook = 1;

void Report(void (*report)(Vec2, int), Vec2 point) {
  report(MainView::WorldToScreen(point), Input::kMouse);
  Frame::Step(kFrameSeconds);
}
}  // namespace

void Press(Vec2 point) {
  for (float waited = 0; waited < kLongestLook && !HasBeenSeenAt(MainView::WorldToScreen(point));
       waited += kFrameSeconds) {
    Frame::Step(kFrameSeconds);
  }
  Report(Input::PressPointer, point);
}
void MoveTo(Vec2 point) { Report(Input::MovePointer, point); }
void Release(Vec2 point) { Report(Input::ReleasePointer, point); }

void Tap(Vec2 point) {
  Press(point);
  Release(point);
}

void Tap(const Handle<Node>& node) { Tap(node->WorldRect().Center()); }

void Drag(Vec2 from, Vec2 to, int frames) {
  Press(from);
  for (int frame = 1; frame <= frames; ++frame) {
    MoveTo(glm::mix(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
  }
  Release(to);
}

}  // namespace Gestures
