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

namespace {
/// Presses the node as the hand saw it: what covers it, or has come in its place, is pressed at once.
void PressAimingAt(const Node& node, Vec2 point) {
  const Handle<Node> hit = NodeAt(MainView::WorldToScreen(point));
  const bool isCovered = !hit || !(hit->IsWithin(node) || node.IsWithin(*hit));
  if (isCovered) return Report(Input::PressPointer, point);
  Press(point);
}
}  // namespace
void MoveTo(Vec2 point) { Report(Input::MovePointer, point); }
void Release(Vec2 point) { Report(Input::ReleasePointer, point); }

void Tap(Vec2 point) {
  Press(point);
  Release(point);
}

void Tap(const Handle<Node>& node) {
  const Vec2 point = node->WorldRect().Center();
  PressAimingAt(*node, point);
  Release(point);
}

void Drag(Vec2 from, Vec2 to, int frames) {
  Press(from);
  for (int frame = 1; frame <= frames; ++frame) {
    MoveTo(glm::mix(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
  }
  Release(to);
}

}  // namespace Gestures
