/*
 * Drives the real round screen for the tests. `OpenRound` sets the level, cards and bet before it
 * opens the screen, and `StartRound` adds the wait for play to begin. `DaubCalled` taps what has
 * been called, and `PlayUntil` and `PlayOut` repeat that while game time passes. `LeaveRound`
 * comes last, as `Round()` needs the screen to be open, while `Engine()` can still be read
 * afterwards.
 */
#include "play/round/round_play_test.h"

#include <cstdlib>

#include <fmt/format.h>

#include "defs/screens.h"
#include "framework/screens/ui_manager.h"
#include "round_engine/config/levels.h"
#include "round_engine/payout/puzzle_manager.h"
#include "round_engine/round/call_number_manager.h"
#include "round_screen/cards/card_view.h"
#include "round_screen/round/round_screen.h"
#include "support/round/fixed_targets.h"
#include "ui/assets/level_screens.h"

namespace {

constexpr double kGlanceSeconds = 0.5;
constexpr double kSettleSeconds = 0.4;
// With half a second for each glance, this gives a round 500 seconds of game time before the test
// fails.
constexpr int kMostGlances = 1000;

}  // namespace

void RoundPlayTest::OpenRound(const RoundSetup& setup) {
  if (!IsStarted()) StartAtMap();
  UIManager::I().Close(UITypeDefine::I().LevelMapUI, /*isDestroy=*/true);
  UIManager::I().Close(VQPUI::I().SummaryUI, /*isDestroy=*/true);

  const GameLevelConfig* level = VQPCD::GetBigLevelConfig(setup.level);
  if (!level) throw DriverError(fmt::format("There is no level {}", setup.level));
  // These settings are static and must be in place before `OpenGameMain`, which makes the engine.
  ClassicBingoEngine::SetLevelConfig(*level);
  ClassicBingoEngine::SetPuzzleDeatil(BingoPuzzleManager::I().GetPuzzleDetail(setup.level));
  BingoEngine::SetPanelCount(setup.cards);
  BingoEngine::SetPerCardBet(setup.bet);
  VQPCD::OpenGameMain();
  // The screen has made its engine by now, and deals the cards when it starts.
  if (!setup.targets.empty()) Engine().RewardCtrl = std::make_unique<FixedTargets>(setup.targets);
  // The first frame starts the screen, so the fixed targets have to be set before it.
  Game().Step();
}

void RoundPlayTest::StartRound(const RoundSetup& setup) {
  OpenRound(setup);
  Game().WaitUntil("the round to start", [] { return Engine().GameState() == BingoGameState::PlayIng; });
  Game().Step(kSettleSeconds);
}

void RoundPlayTest::DaubCalled() {
  if (Engine().IsAutoSelect()) return;
  const auto isCalled = [](const BingoNode& cell) { return CallNumberManager::I().IsCalled(cell.Number); };
  for (const BingoPanel* card : Engine().PanelDatas()) {
    for (const BingoNode* cell : card->FindAllNodes({isCalled, BingoNode::NoSelect})) {
      // Asked before each tap and not once for the card, as an earlier tap may have finished it.
      if (BingoPanel::CanOpration(*card)) TapCell(*cell);
    }
  }
}

// Steps before it asks, so at least half a second passes even if `isDone` holds from the start.
void RoundPlayTest::PlayUntil(const std::function<bool()>& isDone) {
  for (int glance = 0; glance < kMostGlances; ++glance) {
    DaubCalled();
    Game().Step(kGlanceSeconds);
    if (isDone()) return;
  }
  throw DriverError("The round never came to what the test was playing for");
}

void RoundPlayTest::PlayOut() {
  PlayUntil([this] { return IsOver() || Game().Has(Bar("EndGameButton")); });
  Game().Step(kSettleSeconds);
  // Asked again, as the round may have ended while the screen settled.
  if (!IsOver()) TapBar("EndGameButton");
}

void RoundPlayTest::SkipToEndState() {
  while (!CallNumberManager::I().CallNumberIsFinish()) {
    CallNumberManager::I().DoCallNumber();
    // A frame between the calls lets the screen keep up with each number.
    Game().Step();
  }
  Game().Wait(Bar("EndGameButton"));
  Game().Step(kSettleSeconds);
}

void RoundPlayTest::LeaveRound() {
  Game().WaitUntil("the round screen to close", [] { return !VesperQuillContentCtrl::Me(); });
  Game().Step();
}

void RoundPlayTest::TapCell(const BingoNode& cell) {
  // Turns at most `MaxPage` pages, so a card that is on none of them cannot keep the loop going.
  for (int turns = 0; turns < Round().MaxPage && !Round().IsNowPage(cell.Panel().PanelId); ++turns) {
    TapBar("PageButton");
    Game().Step(kSettleSeconds);
  }
  Game().Tap(CellPath(cell));
  Game().Step();
}

void RoundPlayTest::TapBar(const std::string& path) {
  Game().Tap(Bar(path));
  Game().Step();
}

std::string RoundPlayTest::Bar(const std::string& path) { return "ToolUI/**/" + path; }

std::string RoundPlayTest::CellPath(const BingoNode& cell) {
  return fmt::format("Card{}/**/{}", cell.Panel().PanelId, BingoPCF::ToGridNode(cell)->NodeObj->Name());
}

VesperQuillContentCtrl& RoundPlayTest::Round() { return *VesperQuillContentCtrl::Me(); }

// The cast to a reference throws if the last engine is of another kind.
ClassicBingoEngine& RoundPlayTest::Engine() { return dynamic_cast<ClassicBingoEngine&>(*BingoEngine::LastEngine()); }

std::vector<int> RoundPlayTest::Bingos() {
  std::vector<int> bingos;
  for (const BingoPanel* card : Engine().PanelDatas()) bingos.push_back(static_cast<int>(card->BingoInfos.size()));
  return bingos;
}

void RoundPlayTest::Shot(const std::string& name) {
  if (const char* folder = std::getenv("BINGO_SHOTS")) Game().Shot(std::filesystem::path(folder) / (name + ".png"));
}
