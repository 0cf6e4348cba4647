// The guide's speech, and the guide beside it, leave in sight what each step of the tutorial speaks of, in windows of
// every shape.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "play/lobby/lobby_test.h"

namespace {

/// A node, or with `named` each active node below it of that name.
struct Subject {
  std::string path;
  std::string named;
};

/// A step, or one turn of a step that points at several things in turn.
struct Step {
  int number;
  /// What ends it; none for a turn that gives way to the next by itself.
  std::string button;
  std::vector<Subject> subjects;
};

const Subject kPointedNumber{"Step4/Content/Arrow/Ring"};

const std::vector<Step> kSteps = {
    {1, "Yes", {}},
    {2, "Next", {{"LevelMapUI/**/Level1"}}},
    {6,
     "Next",
     {{"Page1/**/GiftRuler", "Lead"},
      {"GiftRuler/Boxes"},
      {"GiftRuler/Box"},
      {"GiftRuler/CoinTool"},
      {"GiftRuler/Puzzle"}}},
    {3, "", {{"BetPanel/CardList"}}},
    {3, "", {{"BetPart/PerCardBet"}}},
    {3, "Next", {{"BetPanel/PlayNow"}}},
    {15, "Next", {{"Card0/Grid"}, {"Card1/Grid"}}},
    {14, "Next", {{"GameSetUI/Content"}}},
    {4, "Next", {kPointedNumber}},
    {4, "Next", {kPointedNumber}},
    {4, "Next", {kPointedNumber}},
    {4, "Next", {kPointedNumber}},
    {7, "Next", {{"Card0/Grid", "BingoEffct"}}},
    {8, "Next", {{"GameChargeUI/**/Wallet"}, {"PowerPage/**/Shelf"}, {"PowerPage/**/BuyButtons"}}},
    {11, "Lobby", {}},
};

Rect RectOf(const NodeReport& node) { return {node.topLeft, node.topLeft + node.size}; }

class TutorialBubbles : public LobbyTest, public testing::WithParamInterface<const char*> {
 protected:
  static constexpr double kReadSeconds = 1.5;
  static constexpr double kPlaybackSeconds = 90;
  /// The bet screen's step points at three things in turn, this long each.
  static constexpr double kTurnSeconds = 1.5;
  /// Rounding to whole pixels aside.
  static constexpr float kTouch = 1;

  std::vector<NodeReport> Find(const Subject& subject) {
    std::vector<NodeReport> found = Game().Tree(subject.path);
    if (subject.named.empty()) {
      found.resize(1);
    } else {
      std::erase_if(found, [&](const NodeReport& node) { return !node.path.ends_with("/" + subject.named); });
    }
    return found;
  }

  void ExpectInSight(const Step& step) {
    const std::string screen = "Step" + std::to_string(step.number);
    for (const std::string cover : {"/**/Speech", "/**/Speech/Guide/Body"}) {
      // A speech that is still to fade in covers nothing yet.
      if (!Game().Has(screen + cover)) continue;
      const Rect over = RectOf(Game().Tree(screen + cover).front());
      for (const Subject& subject : step.subjects) {
        const std::vector<NodeReport> found = Find(subject);
        EXPECT_FALSE(found.empty()) << subject.path << " is not there at step " << step.number;
        for (const NodeReport& node : found) {
          const Vec2 shared = over.Intersection(RectOf(node)).Size();
          EXPECT_FALSE(shared.x > kTouch && shared.y > kTouch) << screen << cover << " covers " << node.path << " by "
                                                               << shared.x << " x " << shared.y << " in " << GetParam();
        }
      }
    }
  }
};

TEST_P(TutorialBubbles, LeaveWhatTheySpeakOfInSight) {
  DriverCommandLine window;
  window.Read(std::vector<std::string>{"--size", GetParam()});
  Start(window.options).PassLoading();
  for (const Step& step : kSteps) {
    if (step.button.empty()) {
      Game().Wait(fmt::format("Step{}/**/Speech", step.number));
      Game().Step(kTurnSeconds / 2);
      ExpectInSight(step);
      Game().Step(kTurnSeconds / 2);
      continue;
    }
    const std::string button = fmt::format("Step{}/**/{}", step.number, step.button);
    Game().Wait(button, kPlaybackSeconds);
    Game().Step(kReadSeconds);
    ExpectInSight(step);
    Game().Tap(button);
    Game().WaitGone(button);
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, TutorialBubbles, testing::Values("1334x750", "2400x1080", "1024x768"),
                         [](const testing::TestParamInfo<const char*>& run) {
                           return fmt::format("Window{}", std::string(run.param));
                         });

}  // namespace
