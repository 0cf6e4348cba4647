/*
 * Two long visits by the same kind of player, watched by a spectator. The tour goes through the
 * screens and every level once, then reports the longest frame, the cost of the screens' openings
 * and the peak of memory. The other plays hundreds of rounds and compares the memory after an
 * early one with that after the last.
 */
#include <algorithm>

#include <fmt/core.h>

#include "bench/measure/measurements.h"
#include "bench/measure/meters.h"
#include "bench/measure/player.h"
#include "bench/measure/spectator.h"

namespace {

/// What each screen's opening may take of the main thread's processor time.
constexpr double kOpeningBudgetMilliseconds = 20;

std::string Describe(const std::string& screen, const Spectator::Frame& frame) {
  return fmt::format("{} ({}); processor time {:.0f} ms on the main thread, {:.0f} ms in all", screen, frame.place,
                     frame.time.thread, frame.time.process);
}

/// The main thread's work in each screen's busiest opening frame, and the longest opening frame by the clock.
void ReportOpenings(const Spectator& spectator) {
  const auto& openings = spectator.Openings();
  for (const auto& [screen, opening] : openings) {
    const Spectator::Frame& busiest = opening.busiest;
    ReportDetail(
        fmt::format("{} ({}) opens with {:.1f} ms on the main thread, {:.1f} of them drawing; {:.0f} ms by the "
                    "clock at most; {:.0f} ms on the main thread in all its opening frames",
                    screen, busiest.place, busiest.time.thread, busiest.time.thread - busiest.stepThread,
                    opening.longest.time.real, opening.thread));
  }
  // The result is dereferenced unchecked, so at least one opening must have been kept: the tour
  // has to have gone on until one was full or another screen had come.
  const auto& [busyScreen, busy] =
      *std::ranges::max_element(openings, {}, [](const auto& entry) { return entry.second.busiest.time.thread; });
  // An opening of exactly the budget is not over it.
  const int overBudget = static_cast<int>(std::ranges::count_if(
      openings, [](const auto& entry) { return entry.second.busiest.time.thread > kOpeningBudgetMilliseconds; }));
  Report("opening-work", busy.busiest.time.thread,
         fmt::format("{} ({}); {} of {} screens over {:.0f} ms", busyScreen, busy.busiest.place, overBudget,
                     openings.size(), kOpeningBudgetMilliseconds));
  // Sought apart from the busiest, as waiting lengthens a frame by the clock without costing
  // processor time; it may be another screen.
  const auto& [longScreen, slow] =
      *std::ranges::max_element(openings, {}, [](const auto& entry) { return entry.second.longest.time.real; });
  Report("opening-frame", slow.longest.time.real, Describe(longScreen, slow.longest));
}

}  // namespace

void MeasureTour() {
  Player player;
  // Made before Arrive(), so that it sees the splash, and declared after the player, whose driver
  // its destructor still uses.
  const Spectator spectator(player, /*framesPerOpening=*/15, /*framesPerGlance=*/30);
  player.Arrive();
  player.LookAround();
  for (int level = 1; level <= Player::kLevelCount; ++level) {
    player.PlayLevel(level, Player::Pace::Hurried);
    ReportDetail(fmt::format("after level {}: {:.0f} MB, peak {:.0f} MB", level, Megabytes(), PeakMegabytes()));
  }

  const auto& frames = spectator.LongestFrames();
  for (const auto& [screen, frame] : frames) {
    ReportDetail(fmt::format("{:.0f} ms: {}", frame.time.real, Describe(screen, frame)));
  }
  // There is an entry to find even before the first step, since the spectator notes the splash's
  // picture when it is made.
  const auto& [screen, frame] =
      *std::ranges::max_element(frames, {}, [](const auto& entry) { return entry.second.time.real; });
  Report("longest-frame", frame.time.real, Describe(screen, frame));
  ReportOpenings(spectator);
  Report("peak-memory", PeakMegabytes(), "resident, with the rasteriser and its textures");
}

void MeasureGrowth() {
  // Thirty levels in turn, so both rounds are on the same level.
  constexpr int kEarlyRound = 20;
  // Must differ from the early round by a multiple of the level count: 200 - 20 is 180, six times
  // through all thirty. Round 20 plays level 19 % 30 + 1 = 20, and round 200 plays 199 % 30 + 1 =
  // 20.
  constexpr int kLateRound = 200;
  Player player;
  const Spectator spectator(player, /*framesPerOpening=*/1, /*framesPerGlance=*/300);
  player.Arrive();
  double early = 0;
  for (int round = 1; round <= kLateRound; ++round) {
    player.PlayLevel((round - 1) % Player::kLevelCount + 1, Player::Pace::Hurried);
    if (round == kEarlyRound) early = Megabytes();
    if (round % kEarlyRound == 0) ReportDetail(fmt::format("after round {}: {:.1f} MB", round, Megabytes()));
  }
  const double late = Megabytes();
  // In percent: from 400 to 420 MB gives 5, and memory that shrank gives a negative figure.
  Report("growth", (late / early - 1) * 100, fmt::format("from {:.1f} to {:.1f} MB", early, late));
}
