// Every level of the map, played on screen. With BINGO_SHOTS set, each leaves pictures of its main moments.
#include "round_engine/config/levels.h"

#include <set>

#include "core/helpers/random_helper.h"
#include "data/player/pdm.h"
#include "data/player/player_game_data.h"
#include "data/player/player_options.h"
#include "defs/power_groups.h"
#include "framework/messages/message_bus.h"
#include "play/rooms/room_checks.h"
#include "play/round/round_play_test.h"
#include "rooms/room_table.h"
#include "round_engine/cards/classic_bingo_panel.h"
#include "round_engine/round/call_number_manager.h"
#include "round_engine/round/engine_hooks.h"
#include "round_screen/cards/card_view.h"
#include "round_screen/round/round_screen.h"
#include "ui/assets/level_screens.h"

namespace {

constexpr int kLevelCount = 30;
constexpr int kLevelsPerPage = 6;
constexpr double kLongestDemoSeconds = 60;
constexpr double kLongestChainSeconds = 15;

/// The room as it is, but that the first card is seeded to win and the others to lose.
RoomHooks RiggedRoom(std::string_view specialName) {
  // Changes a copy of the room's hooks. An initStart that the room has itself is replaced, not
  // called as well.
  RoomHooks hooks = rooms::FindRoom(specialName);
  hooks.initStart = [](ClassicBingoPanel& card) { card.TargetBingoCount = card.PanelId == 0 ? 1 : 0; };
  return hooks;
}

class Level : public RoundPlayTest, public testing::WithParamInterface<int> {
 protected:
  Level() {
    DriverOptions options;
    options.settings.push_back("isOpenLevel=true");
    StartAtMap(options);
    // Sets both options on each run, so a room that needs no automatic daubs has them switched off
    // explicitly.
    PlayerGOD::w().IsShowAutoSelect = PlayerGOD::w().IsAutoSelect = Check().needsAutoDaub;
  }

  static const GameLevelConfig& Config() { return *VQPCD::GetBigLevelConfig(GetParam()); }
  static const RoomCheck& Check() { return CheckOf(Config().SpecialName); }

  void ShotOf(const std::string& moment) { Shot("Level" + std::to_string(GetParam()) + '-' + moment); }

  // Serves both the map and the rules, which turn on the same leftward drag. The second that
  // follows lets the page come to rest before the next tap.
  void TurnPage() {
    Game().Drag({1000, 400}, {300, 400});
    Game().Step(1);
  }

  /// From the map to the bet screen, where a first visit opens the rules.
  void EnterAndReadTheRules() {
    // Level 13, for example, takes (13 - 1) / 6 = 2 turns, and levels 1 to 6 take none.
    for (int page = 0; page < (GetParam() - 1) / kLevelsPerPage; ++page) TurnPage();
    Game().Tap("Level" + std::to_string(GetParam()));
    Game().Wait("Page1/Close");
    Game().Step(1);
    TurnPage();
    if (!VQPCD::IsClassic(Config())) {
      // The handle turns false once its node is destroyed. The demo starts over with a new Card0,
      // so losing the old one marks the restart, and the wait after it finds the new one.
      const Handle<Node> demoCard = Game().Require("PanelContaner/Card0");
      Game().Step(5);
      ShotOf("demo");
      Game().WaitUntil(
          "the demo to start over", [&] { return !demoCard; }, kLongestDemoSeconds);
      Game().Wait("PanelContaner/Card0");
    }
    Game().Tap("Page2/Close");
    Game().WaitGone("BingoRuler");
  }

  // A daub is open from the moment it is announced until its animations report their end. This has
  // to be called before the first daub, as a chain whose start was missed is not waited for.
  void CountDaubChains() {
    MessageManger::AddEvent(&Game(), BingoGameEvent::SelectRightNode,
                            [this](const DaubResult& daub) { openChains_.insert(daub); });
    MessageManger::AddEvent(&Game(), BingoGameEvent::SelectNodeTaskFinish,
                            [this](const DaubResult& daub) { openChains_.erase(daub); });
  }

  void WaitForDaubChains() {
    Game().WaitUntil(
        "every daub to finish", [this] { return openChains_.empty(); }, kLongestChainSeconds);
  }

  void PlayCalls(std::size_t count) {
    PlayUntil([count] { return IsOver() || Engine().CalledNumbers().size() >= count; });
  }

 private:
  std::set<DaubResult> openChains_;
};

TEST_P(Level, IsWonAndLostAsDealtAndPaysOut) {
  EnterAndReadTheRules();
  // The rigged hooks and the seed have to be in place before PlayNow, since they decide how the
  // round is dealt and called.
  EngineHooks::I().findRoom = RiggedRoom;
  RandomHelper::Seed(Check().seed);
  CountDaubChains();
  Game().Tap("Cards2");
  Game().Tap("PlayNow");
  // Me() is tested first because the round's screen does not exist until it has opened.
  Game().WaitUntil("the round",
                   [] { return VesperQuillContentCtrl::Me() && Engine().GameState() == BingoGameState::PlayIng; });

  PlayCalls(11);
  Game().Step(1.5);
  ShotOf("playing");
  for (const BingoNode* cell : Card(1).FindAllNodes({BingoNode::NoSelect})) {
    const Handle<Node> icon = BingoPCF::ToGridNode(*cell)->typeIcon;
    EXPECT_TRUE(!icon || icon->IsActive()) << "an item shows until it is collected";
  }
  // Stops at the first card's bingo, if one comes before the end, to catch the winning moment in
  // pictures. The round then goes on below, where new chains can open, hence the second wait for
  // them.
  PlayUntil([this] { return IsOver() || !Card(0).BingoInfos.empty() || Game().Has(Bar("EndGameButton")); });
  Game().Step(1.5);
  ShotOf("finale");
  WaitForDaubChains();
  ShotOf("won");
  PlayUntil([this] { return IsOver() || Game().Has(Bar("EndGameButton")); });
  WaitForDaubChains();
  Game().Step(2);

  EXPECT_GT(Bingos().at(0), 0);
  EXPECT_EQ(Bingos().at(1), 0);
  // The view lags behind the engine, so the two are compared only after the chains have finished.
  for (int id = 0; id < 2; ++id) Check().expectAgreement(*Round().PanelCtrls.at(id)->Owner(), Card(id));

  // Taken before the round is played out, so that the payout falls between the two readings.
  const std::int64_t gemsBefore = PlayerGD::r().DiamonCount;
  PlayOut();
  LeaveRound();
  Game().Wait("SummaryUI");
  Game().Step(1);
  const SummaryRecords& payout = Engine().SummaryInfos();
  EXPECT_EQ(payout.at(BingoPCD::SummaryBingo).GetRewardValue(ItemType::Diamond),
            Bingos().at(0) * BingoEngine::PerCardBet());
  EXPECT_EQ(PlayerGD::r().DiamonCount, payout.at(BingoPCD::SummaryRewardToPlayer).GetAfterValue(ItemType::Diamond));
  EXPECT_GT(PlayerGD::r().DiamonCount, gemsBefore);
  Game().Step(7);
  ShotOf("summary");
}

TEST_P(Level, BearsPowersAndTheRocketOnSixSmallCardsAndCanBeLeftInMidAnimation) {
  PlayerGOD::w().IsSmallCardModel = true;
  for (const ItemType power : BingoPCD::AllPowers) PDM::ChangePower({power, 2});
  CountDaubChains();
  StartRound({.level = GetParam(), .cards = 6, .targets = {1, 0, 1, 0}});
  bool isShot = false;
  PlayUntil([&] {
    if (Game().Has(Bar("PowerUp"))) TapBar("PowerIcon");
    // The exchange returns the old value and sets the flag, so the picture is taken just once, at
    // the first look with twelve or more numbers called.
    if (Engine().CalledNumbers().size() >= 12 && !std::exchange(isShot, true)) ShotOf("small");
    return IsOver() || Game().Has(Bar("EndGameButton"));
  });
  WaitForDaubChains();
  // The rocket has to bring a bingo to all six cards, including those dealt with a target of 0.
  if (!IsOver()) {
    Round().UseRocket();
    Game().WaitUntil("the rocket to end the round", IsOver);
    for (const int bingos : Bingos()) EXPECT_GT(bingos, 0);
  }
  LeaveRound();

  // Every number at once, and then away.
  StartRound({.level = GetParam(), .cards = 2, .targets = {1}});
  // With automatic daubs and one frame per number, many animations overlap. The round is closed
  // 0.7 seconds after the last call, and the six seconds that follow give callbacks that outlive
  // the screen time to run.
  Engine().SetIsAutoSelect(true);
  while (!CallNumberManager::I().CallNumberIsFinish() && !IsOver()) {
    CallNumberManager::I().DoCallNumber();
    Game().Step();
  }
  Game().Step(0.7);
  VQPCD::CloseGameMain();
  Game().Step(6);
}

INSTANTIATE_TEST_SUITE_P(Map, Level, testing::Range(1, kLevelCount + 1), testing::PrintToStringParamName());

}  // namespace
