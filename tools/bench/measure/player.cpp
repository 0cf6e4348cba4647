/*
 * Plays the game through its own interface, with taps on named buttons and steps of time. Arrive
 * passes the loading screen, fills the player's data and leaves the map open, which the other
 * visits start from. StartRound goes from the map into a level, PlayRound acts until the engine
 * reports the end, and ReturnToMap passes the summary and leaves the map open for the next round.
 * place_ is set to the level or button being visited.
 */
#include "bench/measure/player.h"

#include <fmt/core.h>

#include "data/player/pdm.h"
#include "data/player/player_game_data.h"
#include "data/player/player_options.h"
#include "defs/power_groups.h"
#include "defs/screens.h"
#include "framework/screens/ui_manager.h"
#include "round_engine/round/call_number_manager.h"
#include "round_engine/round/classic_bingo_engine.h"
#include "round_screen/round/round_screen.h"
#include "ui/overlay/tip_manager.h"

namespace {

constexpr int kLevelsPerPage = 6;
constexpr int kPlayerLevel = 100;
constexpr int kGems = 1'000'000;
constexpr int kPowersOfEachKind = 1000;
/// Long enough for clouds to part and for a dialog to pop in.
constexpr double kSettleSeconds = 1.5;
constexpr double kGlanceSeconds = 0.3;
constexpr double kLongestSummarySeconds = 120;

BingoGameState RoundState() { return BingoEngine::LastEngine()->GameState(); }

}  // namespace

Player::Player() : game_({.settings = {"jumpGreenTourguide=true", "isOpenLevel=true"}}) {}

void Player::Arrive() {
  game_.PassLoading();
  PlayerGD::w().PlayerLevel = kPlayerLevel;
  PlayerGD::w().DiamonCount = kGems;
  PlayerGD::w().IsBuyRemoveAd = true;
  PlayerGOD::w().IsAutoSelect = true;
  PlayerGOD::w().IsSmallCardModel = true;
  for (const ItemType power : BingoPCD::AllPowers) PDM::ChangePower({power, kPowersOfEachKind});
  // The wait lets dialogs that pop in on arrival open first, so that CloseDialogs catches them.
  Settle("LevelMapUI");
  CloseDialogs();
}

void Player::LookAround() {
  for (const char* button : {"TopBar/Coin", "TopBar/Diamond", "TopBar/Power", "TopBar/Set", "TopBar/Profile",
                             "Bottom/AdEarn", "Bottom/Activities", "Bottom/Quest"}) {
    Visit(button);
  }
}

void Player::StartRound(int level) {
  place_ = fmt::format("level {}", level);
  // With six levels to a page, level 6 gives (6 - 1) / 6 + 1 = Dot1 and level 7 gives Dot2.
  game_.Tap(fmt::format("Dot{}", (level - 1) / kLevelsPerPage + 1));
  game_.Step(kSettleSeconds);
  game_.Tap(fmt::format("Level{}", level));
  Settle("BetSelectUI");
  // This dialog does not have to appear. When it does, a drag to the left comes before the tap on
  // the second page's Close, and the round's setup goes on only once it is gone.
  if (game_.Has("BingoRuler")) {
    game_.Drag({1000, 400}, {300, 400});
    game_.Step(kSettleSeconds);
    game_.Tap("Page2/Close");
    game_.WaitGone("BingoRuler");
  }
  game_.Tap("Cards6");
  game_.Tap("PlayNow");
  // The engine's state is asked for only once Me() is non-null.
  game_.WaitUntil("the round to start",
                  [] { return VesperQuillContentCtrl::Me() && RoundState() == BingoGameState::PlayIng; });
}

void Player::PlayRound(Pace pace) {
  CallNumberManager& caller = CallNumberManager::I();
  while (RoundState() != BingoGameState::GameOver) {
    // One action at most for each glance, with the button that ends the game first. When neither
    // button shows, a hurried player calls the next number itself, while any other pace leaves the
    // calling to the game.
    if (game_.Has("ToolUI/**/EndGameButton")) {
      game_.Tap("ToolUI/**/EndGameButton");
    } else if (game_.Has("ToolUI/**/PowerUp")) {
      game_.Tap("ToolUI/**/PowerIcon");
    } else if (pace == Pace::Hurried && !caller.CallNumberIsFinish()) {
      caller.DoCallNumber();
    }
    game_.Step(kGlanceSeconds);
  }
}

void Player::ReturnToMap() {
  game_.Wait("SummaryUI");
  for (double waited = 0; !game_.Has("SummaryUI/**/ContiuneButton"); waited += kSettleSeconds) {
    // Only the settling steps count: 80 of them make exactly 120 seconds, so the error comes after
    // the 81st.
    if (waited > kLongestSummarySeconds) throw DriverError("The summary never ended");
    if (game_.Has("PlayerLevelUpUI")) game_.Tap("PlayerLevelUpUI/**/OkButton");
    TipUIManagerCtrl::I().ColseRewardTip();
    game_.Step(kSettleSeconds);
  }
  game_.Step(kSettleSeconds);
  game_.Tap("SummaryUI/TopBar/Back");
  Settle("LevelMapUI");
  CloseDialogs();
  // The driver's records would count as the game's memory.
  game_.TakeSounds();
  game_.TakeLog();
}

void Player::PlayLevel(int level, Pace pace) {
  StartRound(level);
  PlayRound(pace);
  ReturnToMap();
}

void Player::Settle(const std::string& path) {
  game_.Wait(path);
  game_.Step(kSettleSeconds);
}

void Player::Visit(const std::string& button) {
  place_ = button;
  game_.Tap(button);
  game_.Step(kSettleSeconds);
  CloseDialogs();
}

void Player::CloseDialogs() {
  UIManager& screens = UIManager::I();
  // All but the listed screens are closed, which leaves the map uncovered for the next tap.
  screens.CloseAll({UITypeDefine::I().LevelMapUI, UITypeDefine::I().GlobalTipUI, VQPUI::I().BingoSmallAssets},
                   /*isDestroy=*/true);
  game_.Step();
}
