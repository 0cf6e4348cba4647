// What the engines make of daubs, and how rooms join in.
#include <gmock/gmock.h>

#include "core/run_state.h"
#include "round_engine/cards/classic_bingo_panel.h"
#include "round_engine/round/bingo_game_contents.h"
#include "round_engine/round/call_number_manager.h"
#include "round_engine/round/engine_factory.h"
#include "round_engine/round/engine_hooks.h"
#include "support/round/round_test.h"

namespace {

using enum DaubKind;
using DaubTest = RoundTest;
using testing::ElementsAre;

TEST_F(DaubTest, ATapNeedsACalledNumberAndNoCellIsDaubedTwice) {
  StartRound(1);
  EXPECT_FALSE(Daub(0, 0, Nst_Player)->IsSelectRight);
  EXPECT_FALSE(Card().GetNode(0, 0)->IsSelect());

  // Only this one number is called, so the later daub of (1, 0) shows that an auto-daub is not
  // held to the called numbers.
  CallNumberManager::I().StartCallNumber({Card().GetNode(0, 0)->Number}, /*immediately=*/true);
  const DaubResult first = Daub(0, 0, Nst_Player);
  EXPECT_TRUE(first->IsSelectRight);
  // The index counts accepted daubs from 0; the refused tap before it used none up.
  EXPECT_EQ(first->Index, 0);
  EXPECT_FALSE(Daub(0, 0, Nst_Tools)->IsSelectRight);
  EXPECT_EQ(Daub(1, 0, Nst_Auto)->Index, 1);
  // Two of the four tries were accepted, and only those are paid as marks.
  EXPECT_EQ(engine->GetNRR(ItemType::MarkNumber), 2);
}

TEST_F(DaubTest, OneDaubScoresItsToolAndEveryPatternItCompletes) {
  StartRound(2);
  // Fills row 0 and column 0 except for the corner they share, so that one daub completes both.
  for (int i = 1; i < 5; ++i) {
    Daub(i, 0);
    Daub(0, i);
  }
  Card().GetNode(0, 0)->ChangeItemType(ItemType::BingoTool);
  const DaubResult daub = Daub(0, 0);
  // The tool's bingo comes first, then the row, then the column, in the order of the pattern list.
  ASSERT_EQ(daub->PanelBingoCount, 3);
  EXPECT_EQ(daub->BingoInfos[0].BingoType, BingoType::ToolsBingo);
  EXPECT_EQ(daub->BingoInfos[1].Nodes, Card().GetHoriNodes(0));
  EXPECT_EQ(daub->BingoInfos[2].Nodes, Card().GetVertNodes(0));
  EXPECT_FALSE(daub->BingoEffectAutoHidden);
  EXPECT_FALSE(daub->IsGameOver) << "the other card is still in play";

  // The card has won, so an auto-daub is refused, but the rocket's is taken. It completes the four
  // corners, and the count is the card's total: 3 + 1.
  EXPECT_FALSE(Daub(4, 4, Nst_Auto)->IsSelectRight);
  EXPECT_EQ(Daub(4, 4, Nst_Rocket)->PanelBingoCount, 4);
  engine->DoGameOver(GameOverKind::GO_Player);
  EXPECT_EQ(engine->GetNRR(ItemType::Bingo), 4);
  EXPECT_EQ(Card(0).PanelSate(), PanelSate::BingoRight);
  // The card without a bingo is closed when the round ends, not marked as lost.
  EXPECT_EQ(Card(1).PanelSate(), PanelSate::CantOpration);
}

TEST_F(DaubTest, PatternsThatShareAnIdScoreOnce) {
  StartRound(1);
  BingoShape& grid = Card().ShapeManager();
  // The grid's own ids end at 12, so 14 is free. Each new pattern has a single cell, so one daub
  // completes it.
  grid.AddShape(14, {grid.At(1, 1)});
  grid.AddShape(14, {grid.At(3, 1)});
  EXPECT_EQ(Daub(1, 1, Nst_Rocket)->PanelBingoCount, 1);
  // Still 1: the second cell completes a pattern whose id has already scored.
  EXPECT_EQ(Daub(3, 1, Nst_Rocket)->PanelBingoCount, 1);
}

TEST_F(DaubTest, TheLastCardsBingoEndsTheRoundUnlessItIsPaused) {
  for (const BingoGameState state : {BingoGameState::PlayIng, BingoGameState::Stop}) {
    StartRound(1).UpdateGameState(state);
    for (int column = 0; column < 4; ++column) EXPECT_FALSE(Daub(column, 1)->IsGameOver);
    // Row 1 misses the centre and needs all five daubs. The fifth ends the round in play, but not
    // the paused one.
    EXPECT_EQ(Daub(4, 1)->IsGameOver, state == BingoGameState::PlayIng);
  }
}

TEST_F(DaubTest, StateChangesAreAnnouncedWithTheStateLeft) {
  // Recording has to begin before the first change.
  const auto left = Record<BingoGameState>(BingoGameEvent::GameMainStateChange);
  StartRound(1).UpdateGameState(BingoGameState::PlayIng);
  engine->UpdateGameState(BingoGameState::Stop);
  StepFrames(2);
  // The event carries the state before the change, so Stop, the current state, does not appear.
  EXPECT_THAT(*left, ElementsAre(BingoGameState::None, BingoGameState::PlayIng));
}

TEST_F(DaubTest, AutoDaubIsRememberedForTheNextRound) {
  StartRound(1).SetIsAutoSelect(true);
  // The second round has a new engine, so the setting must be kept outside it.
  EXPECT_TRUE(StartRound(1).IsAutoSelect());
}

TEST_F(DaubTest, AThemedCardScoresNoPatterns) {
  ChooseRoom("Pyramid");
  StartRound(1);
  for (int column = 0; column < 5; ++column) Daub(column, 2);
  // The full row would score on a classic card; here it only sets the grid's flags, which the
  // room's own rule can still read.
  EXPECT_TRUE(Card().BingoInfos.empty());
  EXPECT_TRUE(Card().ShapeManager().At(0, 2)->IsSelect);
}

TEST_F(DaubTest, TheRocketWinsThemedCardsOutrightAndOnlyNamesClassicOnes) {
  for (const bool isThemed : {false, true}) {
    ChooseRoom(isThemed ? "Pyramid" : "ClassicBingo");
    StartRound(3);
    // One card is won, one lost and one still open; the rocket passes over the won card alone.
    Card(0).UpdatePanelState(PanelSate::BingoRight);
    Card(1).UpdatePanelState(PanelSate::BingoError);
    EXPECT_THAT(engine->UseRoket(), ElementsAre(&Card(1), &Card(2)));
    engine->DoGameOver(GameOverKind::GO_Rocket);
    // The state of card 0 was set by hand and brings no bingo, so the 2 are the rocket's. On a
    // classic level it pays nothing by itself.
    EXPECT_EQ(engine->GetNRR(ItemType::Bingo), isThemed ? 2 : 0);
  }
}

TEST_F(DaubTest, TheSelfTestPlaysARoundOut) {
  StartRound(2, /*target=*/1).DoTest();
  EXPECT_TRUE(engine->FindPanels(&BingoPanel::IsActive).empty());
}

// The room's hooks capture nothing, so what they note is kept in run state, where hooks and tests
// both reach it.
struct HookTrace {
  std::string text;
};

void Trace(const char* hook) { RunState<HookTrace>().text += std::string(hook) + ' '; }

// A room whose hooks note that they ran and, for the card's hooks, how far the card was built: no
// cells yet, cells with negative numbers, then real ones. A question mark means the hook ran at
// the wrong moment.
RoomHooks TracingRoom(std::string_view) {
  return {
      .init = [](ClassicBingoEngine&, int) { Trace("init"); },
      .panelCreate = [](ClassicBingoEngine& engine, int id) -> std::unique_ptr<BingoPanel> {
        // Four rows instead of five, so the row count tells whether the room's own card was used.
        return std::make_unique<ClassicBingoPanel>(engine, BingoShape(5, 4), id);
      },
      .initStart = [](ClassicBingoPanel& card) { Trace(card.AllNodes().empty() ? "bare" : "?"); },
      .hasBingo = [](ClassicBingoPanel& card) { Trace(card.GetNode(0, 0)->Number < 0 ? "blank" : "?"); },
      .initFinish = [](ClassicBingoPanel& card) { Trace(card.GetNode(0, 0)->Number > 0 ? "numbered" : "?"); },
      .onCallNumber = [](ClassicBingoEngine&, int) { Trace("call"); },
      .checkBingo = [](NodeSelectResult&) { Trace("check"); },
      .otherOpration = [](NodeSelectResult&) { Trace("other"); },
  };
}

TEST_F(DaubTest, EachKindOfLevelRunsItsOwnShareOfTheRoomsHooks) {
  // Must be in place before a round starts, as the hooks run while the cards are being built.
  EngineHooks::I().findRoom = TracingRoom;
  struct Case {
    const char* levelType;
    const char* trace;
    int rows;
  };
  // A classic level runs the three card-building hooks only, a special one adds set-up, its own
  // card and the daub hooks, and the last kind also hears the calls.
  for (const auto& [levelType, trace, rows] : {Case{"ClassicBingo", "bare blank numbered ", 5},
                                               Case{"ClassicSpecial", "init bare blank numbered check other ", 4},
                                               Case{"SpecialBingo", "init bare blank numbered call check other ", 4}}) {
    ClassicBingoEngine::SetLevelConfig({.Level = kLevel, .LevelType = levelType});
    StartRound(1, /*target=*/1).OnCallNumber(1);
    Daub(0, 0);
    // Taking the text out empties the trace for the next case.
    EXPECT_EQ(std::exchange(RunState<HookTrace>().text, {}), trace);
    EXPECT_EQ(Card().VertCount(), rows);
  }
}

TEST_F(DaubTest, ARoomCanFollowItsScreen) {
  EngineHooks::I().findRoom = [](std::string_view) -> RoomHooks {
    // The start hook must find the engine already attached to the level.
    return {.awake = [](BingoGameContents&) { Trace("awake"); },
            .startGame = [](BingoGameContents& level) { Trace(level.engine ? "playing" : "?"); }};
  };
  BingoGameContents level(ClassicBingoEngine::LevelConfig());
  level.Start();
  level.StartGame(StartRound(1));
  level.GameOver(GameOverKind::GO_Player);
  // Game over adds nothing to the trace.
  EXPECT_EQ(RunState<HookTrace>().text, "awake playing ");
}

TEST_F(DaubTest, TheRulesDemoAlwaysWinsAndHasNoPowers) {
  EXPECT_EQ(CreateRuleEngine(), nullptr) << "a classic level has no demo";
  ChooseRoom("Pyramid");
  // The cards are random, so one win would prove little; ten in a row are asked for.
  for (int run = 0; run < 10; ++run) {
    engine = CreateRuleEngine();
    engine->Init(1);
    EXPECT_EQ(engine->DoStartCreateFreeItems().size(), 2u);
    engine->DoGameStart();
    PlayOut();
    EXPECT_EQ(Card().PanelSate(), PanelSate::BingoRight);
  }
  EXPECT_TRUE(engine->IsRuleEngine());
  EXPECT_EQ(engine->PowersManager, nullptr);
  // The demo's engine also registers as the latest one, as an ordinary round's does.
  EXPECT_EQ(BingoEngine::LastEngine(), engine);
}

}  // namespace
