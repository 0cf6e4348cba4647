#include <algorithm>
#include <map>

#include <fmt/core.h>

#include "bench/measure/measurements.h"
#include "bench/measure/meters.h"
#include "bench/measure/player.h"
#include "framework/screens/ui_manager.h"
#include "platform/audio/sound_device.h"
#include "platform/ui/graphics/scene_renderer.h"

namespace {

/// Draws as the window's loop does while a screen opens, and otherwise only now and then, which saves minutes.
class Spectator {
 public:
  /// `framesPerOpening` are drawn in a row whenever another screen has come to the top.
  Spectator(Player& player, int framesPerOpening, int framesPerGlance)
      : player_(player), framesPerOpening_(framesPerOpening), framesPerGlance_(framesPerGlance) {
    SoundDevice::Open();
    renderer_.DrawIfChanged();
    player.Game().WrapFrames([this](const auto& step) { RunFrame(step); });
  }

  ~Spectator() { player_.Game().WrapFrames({}); }

  /// For each screen, its longest frame and where that was.
  struct Longest {
    Elapsed time;
    std::string place;
  };
  const std::map<std::string, Longest>& LongestFrames() const { return longest_; }

 private:
  void RunFrame(const std::function<void()>& step) {
    const Stopwatch watch;
    step();
    const std::string& screen = UIManager::I().NowUI().assetName;
    if (std::exchange(screen_, screen) != screen) framesSinceOpening_ = 0;
    const int frame = framesSinceOpening_++;
    if (frame < framesPerOpening_ || frame % framesPerGlance_ == 0) {
      renderer_.DrawIfChanged();
      renderer_.Finish();
    }
    const Elapsed time = watch.Read();
    Longest& longest = longest_[screen.empty() ? "splash" : screen];
    if (time.real > longest.time.real) longest = {time, player_.Place()};
  }

  Player& player_;
  int framesPerOpening_;
  int framesPerGlance_;
  SceneRenderer renderer_;
  std::string screen_;
  int framesSinceOpening_ = 0;
  std::map<std::string, Longest> longest_;
};

std::string Describe(const std::string& screen, const Spectator::Longest& frame) {
  return fmt::format("{} ({}); processor time {:.0f} ms on the main thread, {:.0f} ms in all", screen, frame.place,
                     frame.time.thread, frame.time.process);
}

}  // namespace

void MeasureTour() {
  Player player;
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
  const auto& [screen, frame] =
      *std::ranges::max_element(frames, {}, [](const auto& entry) { return entry.second.time.real; });
  Report("longest-frame", frame.time.real, Describe(screen, frame));
  Report("peak-memory", PeakMegabytes(), "resident, with the rasteriser and its textures");
}

void MeasureGrowth() {
  // Thirty levels in turn, so both rounds are on the same level.
  constexpr int kEarlyRound = 20;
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
  Report("growth", (late / early - 1) * 100, fmt::format("from {:.1f} to {:.1f} MB", early, late));
}
