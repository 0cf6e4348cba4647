// Each control that comes onto the screen is pressed in the very frame that it appears, as a player's press that
// began on the picture before would be: none of them may do anything, and each does its work once it has been seen.
#include <functional>
#include <set>

#include <fmt/ranges.h>

#include "data/player/player_game_data.h"
#include "data/player/player_options.h"
#include "drive/node_report.h"
#include "framework/screens/ui_manager.h"
#include "platform/ui/input/hit_test.h"
#include "platform/ui/input/input.h"
#include "play/round/round_play_test.h"
#include "round_engine/round/call_number_manager.h"
#include "round_screen/round/round_screen.h"

namespace {

// Controls are recognised by node id: whatever has an id that was not there before the action
// counts as new, is pressed once and is never tried again. The tests then compare open screens,
// saved values and the state of the round with what they were before, so a press that took effect
// shows as a difference.
class AppearingControls : public RoundPlayTest {
 protected:
  /// Does `action`, and then, for that many seconds, presses each interactable control in the frame in which it
  /// appears, where nothing that was there before covers its centre: those that appear together with a finger each.
  /// Answers the names of those pressed.
  std::vector<std::string> PressEachAsItAppears(const std::function<void()>& action, double seconds) {
    // Must be taken before the action, or the controls that it brings up at once would count as
    // old and go unpressed.
    std::set<std::uint32_t> known = Controls();
    action();
    std::vector<std::string> pressed;
    for (int frames = static_cast<int>(seconds * Driver::kFramesPerSecond); frames > 0; --frames) {
      std::vector<Vec2> fingers;
      for (const NodeReport& control : Game().Tree()) {
        // The order matters. A control that cannot yet be pressed is left out of the known ids, so
        // it gets its press in the frame in which it becomes interactable. One that can be pressed
        // is noted here, even if it turns out to be covered below.
        if (!control.button.value_or(false) || !known.insert(control.id).second) continue;
        const Vec2 point = FlipY(control.Center());
        const Handle<Node> node = Game().Find("@" + std::to_string(control.id));
        const Handle<Node> hit = NodeAt(point);
        // The topmost node at the point may be a child of the control, such as its label, which
        // still counts as the control. Anything else lies over it, and the press would go
        // elsewhere.
        if (!node || !hit || !hit->IsWithin(*node)) continue;
        // Fingers are numbered from 1 in each frame: two controls that appear together are held by
        // fingers 1 and 2.
        Input::PressPointer(point, static_cast<int>(fingers.size()) + 1);
        fingers.push_back(point);
        pressed.push_back(node->Name());
      }
      // The fingers stay down for one frame and are then lifted where they were put down, so that
      // each press is a complete tap. The lift is seen by the following step.
      Game().Step();
      for (std::size_t finger = 0; finger < fingers.size(); ++finger) {
        Input::ReleasePointer(fingers[finger], static_cast<int>(finger) + 1);
      }
    }
    // Lets the releases of the last frame in the loop take effect before the caller looks at the
    // outcome.
    Game().Step();
    return pressed;
  }

  /// The screens that are open.
  static std::vector<std::string> Screens() {
    std::vector<std::string> screens;
    for (const auto& screen : UIManager::UIRoot()->Children()) {
      if (screen->IsActive()) screens.push_back(screen->Name());
    }
    return screens;
  }

  /// What else a press could have changed: the player's wealth and options.
  static std::string Saved() {
    // Joined into one text, so that a single comparison covers all the values and a failure prints
    // both states in full.
    const PlayerGOD& options = PlayerGOD::r();
    return fmt::format("{} coins, {} gems | {} {} {} {} {}", PlayerGD::r().CoinCount, PlayerGD::r().DiamonCount,
                       options.IsAutoSelect, options.VoiceIsMale, options.NumberCallSpeedIndex,
                       options.IsSmallCardModel, options.CallNumberTipIsShow);
  }

 private:
  // Takes in buttons that cannot be pressed at the moment too. One that was on the screen before
  // the action and is only enabled by it is therefore not new.
  std::set<std::uint32_t> Controls() {
    std::set<std::uint32_t> ids;
    for (const NodeReport& node : Game().Tree()) {
      if (node.button) ids.insert(node.id);
    }
    return ids;
  }
};

TEST_F(AppearingControls, TheBetScreenAndADialogOverTheMap) {
  StartAtMap();
  const auto openBetScreen = [this] { Game().Tap("Level1"); };
  EXPECT_THAT(PressEachAsItAppears(openBetScreen, 1.5), testing::IsSupersetOf({"PlayNow", "Cards1", "Close"}));
  // A working Close would have removed the bet screen, and a working PlayNow would have gone on to
  // the round.
  EXPECT_TRUE(Game().Has("BetSelectUI") && !Game().Has("TallowmereGameMain"));

  StartAtMap();
  std::vector<std::string> screens = Screens();
  const std::string saved = Saved();
  const auto openSettings = [this] { Game().Tap("TopBar/Set"); };
  EXPECT_THAT(PressEachAsItAppears(openSettings, 1), testing::Contains("Close"));
  // The settings are the only screen that may have been added. Had the early press on Close
  // worked, they would be missing from the list.
  screens.emplace_back("GameSetUI");
  EXPECT_THAT(Screens(), testing::UnorderedElementsAreArray(screens));
  EXPECT_EQ(Saved(), saved);
}

TEST_F(AppearingControls, TheRoundsEndAndItsOffers) {
  StartAtMap();
  StartRound({});
  const std::vector<std::string> screens = Screens();
  const std::string saved = Saved();
  // Calls the remaining balls without a frame in between, so that the controls of the round's end
  // appear while the presses are being made.
  const auto callTheLastBall = [] {
    while (!CallNumberManager::I().CallNumberIsFinish()) CallNumberManager::I().DoCallNumber();
  };
  EXPECT_THAT(PressEachAsItAppears(callTheLastBall, 4),
              testing::IsSupersetOf({"EndGameButton", "AddBall", "RocketButton"}));
  EXPECT_FALSE(IsOver());
  EXPECT_EQ(Screens(), screens) << "no offer has opened";
  EXPECT_EQ(Saved(), saved);

  const auto openOffer = [this] { TapBar("AddBall"); };
  EXPECT_THAT(PressEachAsItAppears(openOffer, 1.5), testing::IsSupersetOf({"Buy", "NoBuy"}));
  EXPECT_TRUE(Game().Has("BuyAddBall"));
  // The offer itself is not among the listed screens, so the list must be unchanged even while the
  // offer is open.
  EXPECT_EQ(Screens(), screens) << "the store has not been asked";
  Game().Tap("BuyAddBall/**/NoBuy");
  Game().WaitGone("BuyAddBall");

  TapBar("EndGameButton");
  EXPECT_TRUE(IsOver()) << "End works once it has been seen";
}

TEST_F(AppearingControls, EndInThePowerDialsPlaceWaitsUntilAPressMeantForTheDialCouldHaveStopped) {
  StartAtMap();
  StartRound({});
  // Measured now, because END takes the dial's place once the last ball has been called.
  const Vec2 dial = Game().Center(Bar("PowerIcon"));
  while (!CallNumberManager::I().CallNumberIsFinish()) CallNumberManager::I().DoCallNumber();
  Game().WaitUntil("END", [this] { return Game().Has(Bar("EndGameButton")); });
  EXPECT_LT(glm::distance(Game().Center(Bar("EndGameButton")), dial), 20) << "END comes where the dial stood";

  // The two taps bracket the waiting time: the one about 0.45 s after END came must be refused,
  // and the one some 0.2 s later must end the round.
  Game().Step(0.4);
  Game().Tap(dial);
  EXPECT_TRUE(Game().WasTapRefused());
  EXPECT_FALSE(IsOver()) << "a press 0.45 s after END came meant the dial";
  Game().Step(0.2);
  Game().Tap(dial);
  EXPECT_TRUE(IsOver());
}

TEST_F(AppearingControls, TheSummarysSkipAndTheContinueThatReplacesIt) {
  StartAtMap();
  StartRound({});
  const auto endTheRound = [] { Round().DoGameOver(GameOverKind::GO_Player); };
  // Continue only comes once Skip has gone, so the time has to be long enough for the summary to
  // run through by itself.
  EXPECT_THAT(PressEachAsItAppears(endTheRound, 30), testing::IsSupersetOf({"SkipButton", "ContiuneButton", "Back"}));
  EXPECT_TRUE(Game().Has("SummaryUI") && !Game().Has("BetSelectUI") && !Game().Has("LevelMapUI"));

  Game().Tap("SummaryUI/**/ContiuneButton");
  Game().Wait("BetSelectUI");
}

}  // namespace
