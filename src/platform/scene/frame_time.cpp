/*
 * Holds the frame loop's clocks in one state that belongs to the run; Advance moves them and the
 * other functions read them or set the scale.
 */
#include "platform/scene/frame_time.h"

#include <algorithm>

#include "core/run_state.h"

namespace FrameTime {
namespace {

constexpr float kLongestFrameSeconds = 1.f / 3;

struct Clocks {
  float delta = 0;
  float unscaledDelta = 0;
  double now = 0;
  double unscaledNow = 0;
  double real = 0;
  std::int64_t count = 0;
  float scale = 1;
};

Clocks& State() { return RunState<Clocks>(); }

}  // namespace

float Delta() { return State().delta; }
float UnscaledDelta() { return State().unscaledDelta; }
double Now() { return State().now; }
double UnscaledNow() { return State().unscaledNow; }
double Real() { return State().real; }
std::int64_t Count() { return State().count; }
float Scale() { return State().scale; }
// Takes effect at the next Advance; the current frame's Delta stays as it was.
void SetScale(float scale) { State().scale = scale; }

void Advance(float seconds) {
  Clocks& clocks = State();
  // A frame of 2 seconds at scale 0.5 adds 1/3 to the unscaled clock, 1/6 to the scaled one and 2
  // to the real one.
  clocks.unscaledDelta = std::min(seconds, kLongestFrameSeconds);
  clocks.delta = clocks.unscaledDelta * clocks.scale;
  clocks.now += clocks.delta;
  clocks.unscaledNow += clocks.unscaledDelta;
  clocks.real += seconds;
  ++clocks.count;
}

}  // namespace FrameTime
