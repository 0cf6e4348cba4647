// The clocks of the frame loop, in seconds. Only the loop moves them, so a stepped run repeats exactly.
#pragma once

#include <cstdint>

namespace FrameTime {

/// The length of this frame, times the time scale.
float Delta();
float UnscaledDelta();
/// The sums of those lengths since the run began.
double Now();
double UnscaledNow();
/// The time that really passed until this frame began, stalls included.
double Real();
/// How many frames have begun.
std::int64_t Count();

float Scale();
void SetScale(float scale);

/// Begins a frame that took `seconds`. A stall counts as a short frame, so that nothing jumps after it.
void Advance(float seconds);

}  // namespace FrameTime
