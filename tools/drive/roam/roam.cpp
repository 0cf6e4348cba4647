/*
 * Lets one simulated player after another visit the game until the wanted game time is spent or a
 * quit signal has come. Each visit starts a new Driver with the options as they stand, sets a
 * RandomPlayer on it, and hands the last progress and clock on to the next visit. The dice, the
 * options and the report are shared by the visits, so an added or moved draw changes all that
 * follows for the same seed.
 */
#include "drive/roam/roam.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "drive/roam/random_player.h"
#include "platform/device/quit_signals.h"
#include "platform/device/temporary_folder.h"

namespace {

constexpr double kLongestVisitSeconds = 900;
/// A glimpse ends anywhere in the start-up or the tutorial.
constexpr double kLongestGlimpseSeconds = 60;
constexpr double kGlimpseChance = 0.3;
constexpr double kNewPlayerChance = 0.25;
constexpr double kLongestAbsenceHours = 48;

struct Switch {
  const char* name;
  double chanceOfTrue;
};

constexpr Switch kSwitches[] = {
    {"jumpGreenTourguide", 0.5}, {"isOpenLevel", 0.8}, {"isBundleModel", 0.3}, {"adFill", 0.8}, {"mobile", 0.9}};
// The design size stands twice, so an even draw picks it two times in five.
constexpr PixelSize kWindowSizes[] = {Screen::kDesignSize, Screen::kDesignSize, {1024, 768}, {1280, 540}, {667, 375}};

class Roaming {
 public:
  explicit Roaming(const DriverOptions& options) : given_(options), options_(options), dice_(options.seed) {}

  RoamReport Run(double seconds) {
    // Nothing in this class adds to report_.seconds: that is left to the player, who holds a
    // reference to the report. The quit signal is looked at only between visits.
    while (report_.seconds < seconds && !QuitSignals::HasArrived()) {
      if (report_.visits == 0 || dice_.Chance(kNewPlayerChance)) WelcomeNewPlayer();
      const double longest = dice_.Chance(kGlimpseChance) ? kLongestGlimpseSeconds : kLongestVisitSeconds;
      Visit(std::min(dice_.Between(0, longest), seconds - report_.seconds));
    }
    return report_;
  }

 private:
  void WelcomeNewPlayer() {
    // emplace destroys the folder object of the player before. The Driver that ran on it is gone
    // by then, being a local of Visit.
    options_.data = report_.visits == 0 && !given_.data.empty() ? given_.data : folder_.emplace().Path();
    options_.size = dice_.OneOf(kWindowSizes);
    options_.settings = {"logLevel=Warning"};
    for (const auto& [name, chance] : kSwitches) {
      options_.settings.push_back(fmt::format("{}={}", name, dice_.Chance(chance)));
    }
    // These come after the drawn ones, so a name may stand in the list twice, with the given value
    // last.
    std::ranges::copy(given_.settings, std::back_inserter(options_.settings));
    progress_ = {};
  }

  /// From one start of the game until it quits, the time is up, or something goes wrong.
  void Visit(double seconds) {
    ++report_.visits;
    options_.seed = dice_.NextSeed();
    Driver game(options_);
    RandomPlayer player(game, dice_, report_);
    try {
      player.SitThroughSplash();
      // Compared before Play, because coins spent in play would look like a loss. For a new player
      // progress_ is all zeros, which any stock that is not negative covers.
      if (!player.LastProgress().Covers(progress_)) throw DriverError("Progress was lost in a restart");
      player.Play(seconds);
      progress_ = player.LastProgress();
      player.Leave();
    } catch (const DriverError& fault) {
      Record(fault.what(), player);
      // After a fault the last progress seen may not be what was saved, so the next visit is
      // compared with zeros.
      progress_ = {};
    }
    options_.clock = player.LastClock().AddHours(dice_.Between(0, kLongestAbsenceHours)).ToString();
  }

  void Record(const std::string& text, const RandomPlayer& player) {
    auto fault = std::ranges::find(report_.faults, text, &RoamFault::text);
    if (fault == report_.faults.end()) {
      std::vector trail{fmt::format("visit {}, {}x{}, {}", report_.visits, options_.size.width, options_.size.height,
                                    fmt::join(options_.settings, " "))};
      std::ranges::copy(player.Trail(), std::back_inserter(trail));
      // The search ended at end(), so this appends. A text that comes up again only raises the
      // count, and the trail stays that of the first time.
      fault = report_.faults.insert(fault, {text, std::move(trail)});
    }
    ++fault->times;
  }

  const DriverOptions given_;
  DriverOptions options_;
  Dice dice_;
  std::optional<TemporaryFolder> folder_;
  Progress progress_;
  RoamReport report_;
};

}  // namespace

RoamReport Roam(const DriverOptions& options, double seconds) { return Roaming(options).Run(seconds); }

std::string RoamReport::ToJson() const {
  nlohmann::ordered_json json = {{"ok", faults.empty()},
                                 {"seconds", std::lround(seconds)},
                                 {"visits", visits},
                                 {"rounds", rounds},
                                 {"roundsWon", roundsWon},
                                 {"returnsToMap", returnsToMap},
                                 {"thingsTapped", taps.size()},
                                 {"screens", screens},
                                 {"levels", levels}};
  for (const RoamFault& fault : faults) {
    // The first push_back turns the null value into an array, so without faults the key is absent.
    json["faults"].push_back({{"text", fault.text}, {"times", fault.times}, {"trail", fault.trail}});
  }
  return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
