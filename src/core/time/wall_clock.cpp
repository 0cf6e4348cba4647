/*
 * One atomic number holds either the pinned UTC ticks or kNotPinned, so whether the clock is
 * pinned and where it stands change in a single step.
 */
#include "core/time/wall_clock.h"

#include <atomic>
#include <chrono>

namespace WallClock {
namespace {

constexpr std::int64_t kNotPinned = -1;
std::atomic<std::int64_t> pinnedTicks = kNotPinned;

DateTime SystemNow() {
  using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
  const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
  return DateTime::UnixEpoch() + TimeSpan(sinceEpoch.count());
}

}  // namespace

DateTime UtcNow() {
  // Read once, so that an Unpin() on another thread cannot slip in between the test and the use.
  const std::int64_t ticks = pinnedTicks;
  return ticks == kNotPinned ? SystemNow() : DateTime(ticks, DateTimeKind::Utc);
}

void Pin(const DateTime& time) { pinnedTicks = time.ToUniversalTime().Ticks(); }

void Advance(TimeSpan span) {
  std::int64_t ticks = pinnedTicks;
  // A failed exchange loads the current value into `ticks`, so the span is added to the newest
  // time, and the loop ends if the clock was unpinned meanwhile.
  while (ticks != kNotPinned && !pinnedTicks.compare_exchange_weak(ticks, (DateTime(ticks) + span).Ticks())) {
  }
}

void Unpin() { pinnedTicks = kNotPinned; }

bool IsPinned() { return pinnedTicks != kNotPinned; }

}  // namespace WallClock
