// Every dialog and screen that opens over the map, and each dialog over a round, is closed in each way that it can
// close: through its own way out, by the back key, destroyed at once and switched off at once. In the frame in which
// it has gone, a press comes where one of its controls stood, as a player's press that was meant for it would: none
// may reach what lay beneath. BINGO_CLOSES=all presses where each control stood; without it, at a spread of them.
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iostream>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "data/player/pdm.h"
#include "defs/power_groups.h"
#include "defs/tools_item.h"
#include "framework/screens/back_key.h"
#include "framework/screens/ui_manager.h"
#include "platform/render/screen.h"
#include "platform/ui/input/hit_test.h"
#include "play/lobby/lobby_test.h"
#include "round_screen/round/round_screen.h"
#include "ui/overlay/tip_manager.h"

namespace {

enum class Way { OwnWayOut, BackKey, Destroyed, SwitchedOff };

constexpr std::string_view WayName(Way way) {
  constexpr std::string_view kNames[] = {"its way out", "the back key", "destroyed", "switched off"};
  return kNames[static_cast<int>(way)];
}

struct Cover {
  /// The name of its root.
  std::string name;
  /// What opens it over the bare map.
  std::function<void()> open;
  /// The ways in which the game closes it. The screen stack may destroy a dialog or switch it off; it does not
  /// destroy the overlay's popups, and the bet screen, which takes the map's place, leaves only through its buttons.
  std::vector<Way> ways = {Way::OwnWayOut, Way::BackKey, Way::Destroyed, Way::SwitchedOff};
};

const std::vector<Way> kPopupWays = {Way::OwnWayOut, Way::BackKey, Way::SwitchedOff};
const std::vector<Way> kMainScreenWays = {Way::OwnWayOut, Way::BackKey};

/// The points that a sample presses at, of the places where a cover's controls stood.
constexpr std::size_t kSampledPoints = 2;
/// The longest that a close may take before the cover is gone.
constexpr double kCloseSeconds = 3;

class ClosingSweep : public LobbyTest {
 protected:
  /// Opens the cover over the bare map, and answers the points where its controls stand, in window pixels.
  std::vector<Vec2> Open(const Cover& cover) {
    cover.open();
    Game().Wait(cover.name);
    Game().Step(1.5);
    std::vector<Vec2> points;
    const Handle<Node> root = Game().Require(cover.name);
    for (const NodeReport& control : Game().Tree(cover.name)) {
      if (!control.button) continue;
      const Vec2 point = control.Center();
      // Only where it lay over the rest, which a press there would have reached.
      const Handle<Node> hit = NodeAt(FlipY(point));
      const bool isOnScreen = point.x >= 0 && point.y >= 0 && point.x < static_cast<float>(Screen::Size().width) &&
                              point.y < static_cast<float>(Screen::Size().height);
      if (isOnScreen && hit && hit->IsWithin(*root)) points.push_back(point);
    }
    return points;
  }

  /// Begins to close it in that way.
  void Close(const Cover& cover, Way way) {
    const Handle<Node> root = Game().Require(cover.name);
    switch (way) {
      case Way::OwnWayOut:
        for (const Handle<BackKey>& exit : root->GetAllInTree<BackKey>()) {
          if (exit->OwnerNode().IsActive()) return void(Game().Tap("@" + std::to_string(exit->OwnerNode().Id())));
        }
        FAIL() << cover.name << " has no way out";
      case Way::BackKey:
        return Game().PressKey(Key::Back);
      case Way::Destroyed:
      case Way::SwitchedOff:
        for (const UIManager::OpenScreen& open : UIManager::I().OpenScreens()) {
          if (open.instance == root) return UIManager::I().Close(open.asset, way == Way::Destroyed);
        }
        if (way == Way::SwitchedOff) return root->SetActive(false);
        FAIL() << cover.name << " is not on the screen stack";
    }
  }

  /// Closes whatever stands over the map, and lets the map settle. What a press that reached beneath opened is given
  /// the time to come first; where it led somewhere else, the game starts afresh.
  void BackToTheMap() {
    Game().Step(kSettleSeconds);
    for (const UIManager::OpenScreen& open : UIManager::I().OpenScreens()) {
      if (!IsMain(open)) UIManager::I().Close(open.asset, true);
    }
    for (const char* popup : {"TipManagerUI/ErrorTip", "TipManagerUI/RewadTip"}) {
      if (const Handle<Node> node = Game().Find(popup)) node->SetActive(false);
    }
    Game().Step(kSettleSeconds);
    try {
      if (Game().Has("BetSelectUI")) CloseBet();
    } catch (const DriverError&) {
    }
    const auto screens = UIManager::I().OpenScreens();
    const bool isBare =
        std::ranges::all_of(screens, [](const auto& open) { return open.instance->Name() == "LevelMapUI"; });
    if (!isBare || !Game().Has("LevelMapUI/Content/Bottom/Quest")) StartAtMap();
  }

  /// Closes each cover in each of its ways, and presses where its controls stood in the frame that it has gone.
  /// `back` leads back to where the covers open, and reports what happened on the way.
  void Sweep(const std::vector<Cover>& covers, const std::function<void()>& back) {
    const char* const wanted = std::getenv("BINGO_CLOSES");
    const bool isFull = wanted && std::string_view(wanted) == "all";
    int ways = 0;
    int taps = 0;
    std::vector<std::string> failures;
    for (const Cover& cover : covers) {
      for (const Way way : cover.ways) {
        ++ways;
        const std::vector<Vec2> all = Open(cover);
        std::vector<Vec2> points = all;
        if (!isFull && points.size() > kSampledPoints) points = {all.front(), all[all.size() / 2]};
        if (points.empty()) back();
        for (std::size_t index = 0; index < points.size(); ++index) {
          if (index > 0) Open(cover);
          const Vec2 point = points[index];
          Close(cover, way);
          Game().WaitUntil(
              cover.name + " to go", [&] { return !Game().Has(cover.name); }, kCloseSeconds);
          const std::string hit = Game().Tap(point);
          ++taps;
          if (!hit.empty() && !Game().WasTapRefused()) {
            failures.push_back(
                fmt::format("{} {}: a press at {}, {} reached {}", cover.name, WayName(way), point.x, point.y, hit));
          }
          back();
        }
      }
    }
    std::cout << "Covers " << covers.size() << ", ways of closing " << ways << ", presses " << taps << ", failures "
              << failures.size() << (isFull ? "" : " (a sample)") << "\n";
    EXPECT_THAT(failures, testing::IsEmpty());
  }

  static bool IsMain(const UIManager::OpenScreen& open) {
    return !open.instance || open.instance->Name() == "LevelMapUI" || open.instance->Name() == "BetSelectUI";
  }
};

TEST_F(ClosingSweep, NoPressInTheFrameThatACoverGoesReachesWhatLayBeneath) {
  // A press that something just uncovered refuses is made again, as a player would.
  const auto tapping = [this](std::string path) {
    return [this, path] {
      for (int tries = 0; tries < 3 && (Game().Tap(path), Game().WasTapRefused()); ++tries) Game().Step(0.5);
    };
  };
  const std::vector<Cover> covers = {
      {"GameSetUI", tapping("TopBar/**/Set")},
      {"QuestUI", tapping("Bottom/Quest")},
      {"RankUI", tapping("Bottom/Activities")},
      {"AdEarnUI", tapping("Bottom/AdEarn")},
      {"GameChargeUI", tapping("TopBar/Coin/**/Plus")},
      {"ProfileUI", tapping("TopBar/**/Profile")},
      {"QuitUI", [this] { Game().PressKey(Key::Back); }},
      {"BetSelectUI", [this] { OpenBet(); }, kMainScreenWays},
      {"BingoRuler",
       [this] {
         OpenBet();
         Game().Tap("BetSelectUI/**/RulerButton");
       }},
      {"ErrorTip", [] { TipUIManagerCtrl::I().ShowAskWindow("Sure?", "Really?", {}, {}); }, kPopupWays},
      {"RewadTip", [] { TipUIManagerCtrl::I().ShowRewardTip("A gift", {ToolsItem::Get(ItemType::Coin, 5)}); },
       kPopupWays},
  };
  StartAtMap();
  Game().Step(kSettleSeconds);
  Sweep(covers, [this] { BackToTheMap(); });
}

TEST_F(ClosingSweep, NoPressInTheFrameThatADialogOfARoundGoesReachesTheCards) {
  const auto startRound = [this] {
    StartAtMap();
    for (const ItemType owned : BingoPCD::AllPowers) PDM::ChangePower({owned, -PDM::GetPowerCount(owned)});
    StartRound({.targets = {0}});
  };
  const std::vector<Cover> covers = {
      {"GameSetUI", [this] { TapBar("Menu"); }},
      {"GameChargeUI", [this] { TapBar("NoPower"); }},
  };
  startRound();
  Sweep(covers, [&] {
    Game().Step(kSettleSeconds);
    for (const UIManager::OpenScreen& open : UIManager::I().OpenScreens()) {
      if (open.instance && open.instance->Name() != "TallowmereGameMain") UIManager::I().Close(open.asset, true);
    }
    Game().Step(kSettleSeconds);
    // The round goes on meanwhile; once its numbers have run out, or a press has led out of it, the next case has a
    // new one.
    const bool isGoingOn = VesperQuillContentCtrl::Me() && !IsOver() && Game().Has(Bar("NoPower"));
    if (!isGoingOn || UIManager::I().OpenScreens().size() != 1) startRound();
  });
}

}  // namespace
