// Whatever comes over a round holds it while it is up, and the round goes on at its speed once it has gone.
#include <functional>
#include <ostream>

#include "data/player/player_game_data.h"
#include "data/player/player_options.h"
#include "defs/tools_item.h"
#include "lobby/store/store_window.h"
#include "play/round/round_play_test.h"
#include "round_engine/config/round_options.h"
#include "round_engine/round/call_number_manager.h"
#include "round_screen/round/round_screen.h"
#include "services/player/avatars.h"
#include "ui/overlay/tip_manager.h"

namespace {

/// Longer than five calls at any speed.
constexpr double kCoveredSeconds = 30;
/// Past a dialog's closing clip.
constexpr double kClosingSeconds = 1;

std::size_t CalledCount() { return CallNumberManager::I().AleryCallNumbers().size(); }

struct Cover {
  const char* name;
  /// Opens it over the round, and answers the path that closes it.
  std::function<std::string(RoundPlayTest&, Driver&)> open;
};

class RoundCover : public RoundPlayTest {
 protected:
  static double CallSeconds() { return BingoPCD::NumberCallSpeedValue(); }

  /// Steps long enough for two calls, and expects them.
  void ExpectCallsGoOn() {
    const std::size_t before = CalledCount();
    Game().Step(2 * CallSeconds() + kClosingSeconds);
    EXPECT_GE(CalledCount(), before + 2) << "the round goes on at its speed";
  }
};

void PrintTo(const Cover& cover, std::ostream* out) { *out << cover.name; }

class EachCover : public RoundCover, public testing::WithParamInterface<Cover> {};

const Cover kCovers[] = {
    {"StoreFromTheEmptyPowerDial",
     [](RoundPlayTest&, Driver& game) {
       game.Tap("ToolUI/**/Power/NoPower");
       game.Wait("GameChargeUI/Content/CloseButton");
       return std::string("GameChargeUI/Content/CloseButton");
     }},
    {"StoreOpenedByTheGame",
     [](RoundPlayTest&, Driver& game) {
       // As a power pack bought while the store was closed has it open again.
       GameChargeUICtrl::Show(GameChargeUICtrl::PowerType);
       game.Wait("GameChargeUI/Content/CloseButton");
       return std::string("GameChargeUI/Content/CloseButton");
     }},
    {"RewardPopup",
     [](RoundPlayTest&, Driver& game) {
       TipUIManagerCtrl::I().ShowRewardTip("A gift", {ToolsItem::Get(ItemType::Diamond, 5)});
       game.Wait("RewadTip/Content/Ok");
       return std::string("RewadTip/Content/Ok");
     }},
    {"Message",
     [](RoundPlayTest&, Driver& game) {
       TipUIManagerCtrl::I().ShowErrorTip("A notice");
       game.Wait("ErrorTip/Content/Buttons/OK");
       return std::string("ErrorTip/Content/Buttons/OK");
     }},
    {"DevicePrompt",
     [](RoundPlayTest&, Driver& game) {
       // The desktop's stand-in for the phone's photo picker, which lies outside the screen stack.
       game.Allow("takephoto");
       PCF::LocalCoustomHeadPic([](bool, const std::string&) {});
       game.Wait("PhotoPrompt/Content/Cancel");
       return std::string("PhotoPrompt/Content/Cancel");
     }},
};

INSTANTIATE_TEST_SUITE_P(, EachCover, testing::ValuesIn(kCovers),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(EachCover, HoldsTheRoundUntilItCloses) {
  StartAtMap();
  // The power dial offers the store only to a player who has no powers left.
  for (auto& stock : PlayerGD::w().PowerData) stock.Count = 0;
  PlayerGOD::w().IsAutoSelect = false;
  StartRound({});

  const std::string close = GetParam().open(*this, Game());
  const std::size_t covered = CalledCount();
  Game().Step(kCoveredSeconds);
  Shot(GetParam().name);
  EXPECT_EQ(CalledCount(), covered) << "no number is called under the cover";
  EXPECT_EQ(Engine().GameState(), BingoGameState::Stop);

  Game().Tap(close);
  Game().Step(kClosingSeconds);
  EXPECT_EQ(Engine().GameState(), BingoGameState::PlayIng);
  ExpectCallsGoOn();
}

TEST_F(RoundCover, AStartUnderACoverWaitsForIt) {
  StartAtMap();
  OpenRound({});
  TipUIManagerCtrl::I().ShowErrorTip("A notice");
  Game().Step(kCoveredSeconds);
  EXPECT_EQ(Engine().GameState(), BingoGameState::Init) << "neither the count-in nor the first number is missed";
  EXPECT_EQ(CalledCount(), 0u);

  Game().Tap("ErrorTip/Content/Buttons/OK");
  Game().WaitUntil("the round to start", [] { return Engine().GameState() == BingoGameState::PlayIng; });
  ExpectCallsGoOn();
}

TEST_F(RoundCover, APauseOfThePlayerOutlastsTheCover) {
  StartAtMap();
  for (auto& stock : PlayerGD::w().PowerData) stock.Count = 0;
  StartRound({});
  TapBar("NumberLeft");
  TapBar("Power/NoPower");
  Game().Wait("GameChargeUI/Content/CloseButton");
  Game().Step(kClosingSeconds);
  Game().Tap("GameChargeUI/Content/CloseButton");
  Game().WaitGone("GameChargeUI");
  const std::size_t paused = CalledCount();
  Game().Step(kCoveredSeconds);
  EXPECT_EQ(CalledCount(), paused);
  EXPECT_EQ(Engine().GameState(), BingoGameState::Stop);

  TapBar("NumberLeft");
  ExpectCallsGoOn();
}

TEST_F(RoundCover, TheCountdownWaitsUnderTheStore) {
  StartAtMap();
  StartRound({});
  SkipToEndState();
  GameChargeUICtrl::Show(GameChargeUICtrl::CoinType);
  Game().Wait("GameChargeUI/Content/CloseButton");
  Game().Step(2 * BingoPCD::CountDownInValue());
  EXPECT_FALSE(IsOver()) << "the round does not end unseen";

  Game().Tap("GameChargeUI/Content/CloseButton");
  Game().WaitUntil(
      "the round to end", [] { return IsOver(); }, 2 * BingoPCD::CountDownInValue());
}

}  // namespace
