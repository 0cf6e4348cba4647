// Play Now pressed as soon as the bet screen is up, before the rules of a first visit have opened by themselves: in
// every room the round starts alone and calls at its speed.
#include <fmt/format.h>

#include "data/player/level_data.h"
#include "data/player/player_options.h"
#include "data/player/sample_data_key.h"
#include "defs/screens.h"
#include "framework/screens/ui_manager.h"
#include "platform/ui/controls/button.h"
#include "play/lobby/lobby_test.h"
#include "round_engine/config/level_records.h"
#include "round_engine/config/levels.h"
#include "round_engine/config/round_options.h"
#include "round_engine/payout/puzzle_manager.h"
#include "round_engine/round/call_number_manager.h"
#include "round_screen/round/round_screen.h"
#include "ui/assets/level_screens.h"

namespace {

constexpr int kRooms = 30;
/// The press comes in one of the bet screen's first frames.
constexpr int kEarliestFrames = 5;
/// The visits of all levels are counted under level 1, and the rules open by themselves on the first.
constexpr int kVisitCounterLevel = 1;
constexpr int kCallsToTime = 3;

std::size_t CalledCount() { return CallNumberManager::I().AleryCallNumbers().size(); }

class PlayNow : public LobbyTest {
 protected:
  /// Opens the bet screen of a level as a tap on the map does, as if for the first time.
  void OpenBetFirstTime(int level) {
    // Each press starts from the bet screen alone, whatever an earlier one left behind.
    UIManager::I().Close(VQPUI::I().BingoRuler, /*isDestroy=*/true);
    LoadLevelRecords<int>(SampleDataKey::InitToLevelTimes);
    PDM::UpdateLevelData<int>(SampleDataKey::InitToLevelTimes, kVisitCounterLevel, [](int) { return 0; });
    const GameLevelConfig* row = VQPCD::GetBigLevelConfig(level);
    ASSERT_NE(row, nullptr) << "level " << level;
    ClassicBingoEngine::SetLevelConfig(*row);
    ClassicBingoEngine::SetPuzzleDeatil(BingoPuzzleManager::I().GetPuzzleDetail(level));
    UIManager::I().Close(UITypeDefine::I().LevelMapUI, /*isDestroy=*/true);
    ASSERT_TRUE(VQPCD::OpenUISync(VQPUI::I().BetSelectUI, *row));
  }

  /// The open screens other than the round and those that keep their own orders, as stacked.
  static std::vector<std::string> OtherScreens() {
    std::vector<std::string> names;
    for (const UIManager::OpenScreen& screen : UIManager::I().OpenScreens()) {
      if (screen.asset.NeedUpdateRenderIndex && screen.asset != UITypeDefine::I().GameMain) {
        names.push_back(screen.asset.assetName);
      }
    }
    return names;
  }
};

TEST_F(PlayNow, InTheFirstFramesStartsARoundAloneThatCallsAtItsSpeed) {
  StartAtMap({.settings = {"isOpenLevel=true"}});
  PlayerGD::w().DiamonCount = 100'000;
  const double callSeconds = BingoPCD::NumberCallSpeedValue();
  for (int level = 1; level <= kRooms; ++level) {
    for (int frames = 0; frames < kEarliestFrames; ++frames) {
      const std::string where = fmt::format("level {}, pressed after {} frames", level, frames);
      OpenBetFirstTime(level);
      for (int frame = 0; frame < frames; ++frame) Game().Step();
      // As a press begun before the rules came over it would, this one reaches the button whatever lies on it.
      Game().Require("BetSelectUI/**/PlayNow")->Require<Button>()->Click();
      Game().WaitUntil("the round to start", [] {
        const auto round = VesperQuillContentCtrl::Me();
        return round && round->Engine->GameState() == BingoGameState::PlayIng;
      });

      const std::size_t first = CalledCount();
      Game().Step(kCallsToTime * callSeconds + kSettleSeconds);
      EXPECT_EQ(CalledCount(), first + kCallsToTime) << where;
      EXPECT_EQ(OtherScreens(), std::vector<std::string>{}) << where;
      EXPECT_FALSE(Game().Has("BingoRuler")) << where;

      Round().DoGameOver(GameOverKind::GO_ForceQuit);
      Arrive("LevelMapUI");
    }
  }
}

}  // namespace
