/*
 * Drives the quit, rating, level-up, VIP and settings dialogs by taps and simulated time, then
 * checks what they show, store, play and report. Most tests tap again after the first answer,
 * while the dialog is still closing, because a late tap must not answer twice. StepSeconds lets
 * the opening and closing animations run, so it has to stand between opening a screen and tapping
 * it, and again before checking that it has gone.
 */
#include <gmock/gmock.h>

#include "data/player/player_game_data.h"
#include "data/player/player_options.h"
#include "framework/messages/message_bus.h"
#include "framework/screens/ui_manager.h"
#include "framework/sound/audio.h"
#include "platform/device/application.h"
#include "platform/device/game_settings.h"
#include "platform/device/stored_settings.h"
#include "platform/render/sprite.h"
#include "platform/ui/graphics/image.h"
#include "round_engine/round/round_events.h"
#include "services/device/notification_manager.h"
#include "ui/dialogs/level_up_dialog.h"
#include "ui/dialogs/quit_dialog.h"
#include "ui/dialogs/settings_dialog.h"
#include "ui/ui_test.h"

using testing::ElementsAre;

namespace {

/// The look of a button: "button-red" warns, "button-green" is the main action.
std::string ToneOf(const Handle<Node>& button) { return button->Require<Image>()->GetSprite()->name; }

// Compares only the end of the sprite's name, so any prefix before the tone is allowed.
MATCHER_P(IsTone, tone, "") { return arg.ends_with(std::string("button-") + tone); }

class DialogsTest : public UiTest {
 protected:
  static void Open(const GameAsset& screen) {
    UIManager::I().OpenUI(screen);
    StepSeconds(kSettleSeconds);
  }

  // Losing and regaining focus is all that a dialog notices of a trip to the store.
  static void LeaveAndReturn() {
    Application::SetFocus(false);
    Application::SetFocus(true);
  }
};

TEST_F(DialogsTest, QuitTakesOnlyTheFirstAnswer) {
  std::vector<bool> answers;
  for (const std::string first : {"Yes", "No", "Close"}) {
    QuitUICtrl::OpenUI([&](bool isOk) { answers.push_back(isOk); });
    StepSeconds(kSettleSeconds);
    EXPECT_THAT(ToneOf(At("QuitUI/Content/Yes")), IsTone("red"));
    EXPECT_THAT(ToneOf(At("QuitUI/Content/No")), IsTone("green"));
    Tap("QuitUI/Content/" + first);
    EXPECT_THAT(Playing(), testing::IsSupersetOf({"click", "menu_close_no"}));
    // These two taps arrive during the closing animation. If they counted, `answers` would hold
    // more than one entry per round.
    Tap("QuitUI/Content/No");
    Tap("QuitUI/Content/Yes");
    StepSeconds(kSettleSeconds);
    EXPECT_FALSE(Shows("QuitUI"));
  }
  // Closing the dialog counts as a no.
  EXPECT_THAT(answers, ElementsAre(true, false, false));
}

TEST_F(DialogsTest, RatingPaysOnceOnReturningFromTheStore) {
  GameSettings::Override("storePageUrl", "https://store.example/bingo");
  int visits = 0;
  Application::OnOpenUrl().Add([&](const std::string&) { ++visits; });
  Open(UITypeDefine::I().GameRateUI);
  // Coming back before Yes has been tapped must not earn the reward, hence this trip ahead of it.
  LeaveAndReturn();
  Tap("RateGameUI/Content/Objs/Yes");
  Tap("RateGameUI/Content/Objs/Yes");
  StepSeconds(kSettleSeconds);
  EXPECT_EQ(visits, 1);
  // Opening the store pays nothing yet; the balance is still the initial 10000.
  EXPECT_EQ(PlayerGD::r().CoinCount, 10000);

  // The first return pays 2000 and the second must add nothing, which leaves 12000.
  LeaveAndReturn();
  LeaveAndReturn();
  // The No button now merely closes: the state stays 1 for rated, and does not become the 2 of a
  // refusal.
  Tap("RateGameUI/Content/Objs/No");
  StepSeconds(kSettleSeconds);
  EXPECT_EQ(PlayerGD::r().CoinCount, 12000);
  EXPECT_EQ(PlayerGD::r().GameRateSate, 1);
  EXPECT_FALSE(Shows("RateGameUI"));
}

TEST_F(DialogsTest, DecliningToRatePaysNothing) {
  Open(UITypeDefine::I().GameRateUI);
  Tap("RateGameUI/Content/Objs/No");
  // A return after declining must not be taken for one from the store.
  LeaveAndReturn();
  EXPECT_EQ(PlayerGD::r().GameRateSate, 2);
  EXPECT_EQ(PlayerGD::r().CoinCount, 10000);
}

TEST_F(DialogsTest, LevelUpIsLockedAtFirstAndCallsBackOnce) {
  int closes = 0;
  PlayerLevelUpUICtrl::ShowPlayerLevelUpUI(7, {{ItemType::Coin, 2500}}, [&] { ++closes; });
  // Still within the time in which the button is locked, so the tap below is dropped and not kept
  // for later: two seconds on, nothing has closed.
  StepSeconds(0.95f);
  EXPECT_EQ(TextAt("PlayerLevelUpUI/Content/PlayerLevel"), "7");
  EXPECT_EQ(TextAt("PlayerLevelUpUI/Content/RewardPart/Slot0"), "2.5K");
  // With a single reward the second slot stays hidden.
  EXPECT_FALSE(Shows("PlayerLevelUpUI/Content/RewardPart/Slot1"));
  Tap("PlayerLevelUpUI/Content/OkButton");
  StepSeconds(2);
  EXPECT_EQ(closes, 0);

  // The lock is over by now. The second tap must not run the callback again.
  Tap("PlayerLevelUpUI/Content/OkButton");
  Tap("PlayerLevelUpUI/Content/OkButton");
  StepSeconds(1.2f);
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(Shows("PlayerLevelUpUI"));
}

TEST_F(DialogsTest, VipShowsProgressBelowTheTopGrade) {
  // Grade 8 is the top, so 7 is the last that still shows progress. The grade is set before the
  // screen opens.
  for (const int grade : {0, 7, 8}) {
    PlayerGD::w().VipLevel = grade;
    Open(UITypeDefine::I().GameVipUI);
    EXPECT_EQ(Shows("GameVipUI/Content/TopLevel"), grade == 8);
    EXPECT_EQ(Shows("GameVipUI/Content/NoTopObj"), grade < 8);
    Tap("GameVipUI/Content/Close");
    StepSeconds(kSettleSeconds);
  }
}

// Collects the messages sent and the closing of the dialog in one list, so that the tests can
// check their order as well as their number.
class SettingsTest : public UiTest {
 protected:
  void Open(UIShowPos place) {
    GameSetUICtrl::Show(place, [this] { events_.emplace_back("closed"); });
    StepSeconds(kSettleSeconds);
  }

  // A template because the messages are identified by values of several enum types.
  template <class Id>
  void Record(Id id, const std::string& name) {
    MessageManger::AddEvent(this, id, [this, name] { events_.push_back(name); });
  }

  static void Press(const std::string& path) { Tap("GameSetUI/Content/" + path); }
  // A control is lit when its "On" child shows.
  static bool IsLit(const std::string& path) { return Shows("GameSetUI/Content/" + path + "/On"); }

  std::vector<std::string> events_;
};

TEST_F(SettingsTest, EveryChoiceTakesEffectAndSurvivesARestart) {
  Record(VQEnvets::IsShowAutoSelectButton, "auto-daub");
  Record(VQEnvets::CardShowModelChange, "cards");
  Record(BingoGameEvent::CallNumberSpeechChange, "speed");
  Open(UIShowPos::LevelMap);
  // Speed1 is pressed twice on purpose: the second press changes nothing, so "speed" is expected
  // once.
  for (const char* control :
       {"MusicButton", "SoundBotton", "Voice", "Notification/NotificationButton", "AutoDaube", "SmallCard",
        "CallSpeed/CallSpeed/Speed1", "CallSpeed/CallSpeed/Speed1", "CountDownIn/CountDownIn/Seconds3", "Close"}) {
    Press(control);
  }
  StepSeconds(kSettleSeconds);
  EXPECT_THAT(events_, ElementsAre("auto-daub", "cards", "speed", "closed"));

  // What follows can only come from what was stored, as the restart drops the state in memory.
  Restart();
  SetStage();
  EXPECT_FALSE(MusicAudio::CanPlay() || SingleAudio::CanPlay());
  // Checked before the dialog opens a second time, so that only the visit before the restart can
  // have counted.
  EXPECT_EQ(PlayerGOD::r().Oprations["ClickSet"], 1);
  Open(UIShowPos::LevelMap);
  // The speed lights up like a bar: choosing Speed1 lights Speed0 and Speed1 but not Speed2. The
  // count-down lights just the choice, so Seconds1 is dark while Seconds3 is lit.
  for (const char* lit : {"Voice", "AutoDaube", "CallSpeed/CallSpeed/Speed0", "CallSpeed/CallSpeed/Speed1",
                          "CountDownIn/CountDownIn/Seconds3"}) {
    EXPECT_TRUE(IsLit(lit)) << lit;
  }
  for (const char* dark : {"MusicButton", "SoundBotton", "Notification/NotificationButton", "SmallCard",
                           "CallSpeed/CallSpeed/Speed2", "CountDownIn/CountDownIn/Seconds1"}) {
    EXPECT_FALSE(IsLit(dark)) << dark;
  }
}

TEST_F(SettingsTest, WithdrawingAutoDaubAlsoStopsIt) {
  // Both the button's visibility and auto-daub itself are on, and the one press has to end the
  // second as well.
  PlayerGOD::w().IsShowAutoSelect = PlayerGOD::w().IsAutoSelect = true;
  Open(UIShowPos::GameIng);
  Press("AutoDaube");
  EXPECT_FALSE(PlayerGOD::r().IsAutoSelect);
}

TEST_F(SettingsTest, LeavingARoundAsksFirst) {
  Record(ProjectMessage::QuitGameIn, "left");
  for (const std::string answer : {"No", "Yes"}) {
    Open(UIShowPos::GameIng);
    EXPECT_FALSE(Shows("GameSetUI/Content/Buttons/Support"));
    Press("Buttons/Lobby");
    StepSeconds(kSettleSeconds);
    // Yes gives up the bet, so it is the one that warns.
    EXPECT_THAT(ToneOf(At("TipManagerUI/ErrorTip/Content/Buttons/Yes")), IsTone("red"));
    EXPECT_THAT(ToneOf(At("TipManagerUI/ErrorTip/Content/Buttons/No")), IsTone("green"));
    Tap("TipManagerUI/ErrorTip/Content/Buttons/" + answer);
    // A second tap after No must not turn the answer into leaving, and after Yes it must not leave
    // twice.
    Tap("TipManagerUI/ErrorTip/Content/Buttons/Yes");
    StepSeconds(kSettleSeconds);
    EXPECT_FALSE(Shows("GameSetUI"));
  }
  // Either answer closes the settings too. The first round ends there; the second sends "left"
  // once the dialog has closed.
  EXPECT_THAT(events_, ElementsAre("closed", "closed", "left"));
}

TEST_F(SettingsTest, AniCloseCallsBackOnceClosedAndACloseAskedDuringOneDoesNothing) {
  const auto goOn = [this] { events_.emplace_back("next"); };
  // With no dialog open there is nothing to wait for, so the callback runs at once.
  GameSetUICtrl::AniClose(goOn);
  Open(UIShowPos::GameIng);
  GameSetUICtrl::AniClose(goOn);
  // Closing is already under way, so this request is dropped together with its callback, and the
  // press below has no effect either.
  GameSetUICtrl::AniClose([this] { events_.emplace_back("second"); });
  Press("Close");
  EXPECT_THAT(events_, ElementsAre("next"));
  StepSeconds(kSettleSeconds);
  // The first "next" is from the call with nothing open; the later one comes after "closed".
  EXPECT_THAT(events_, ElementsAre("next", "closed", "next"));
}

TEST_F(SettingsTest, SwitchingNotificationsOffCancelsThem) {
  constexpr std::string_view kKey = NotificationManger::notifiDatakey;
  // Something has to be stored first, or finding the key cleared would prove nothing.
  StoredSettings::SetText(kKey, "[]");
  Open(UIShowPos::LevelMap);
  Press("Notification/NotificationButton");
  EXPECT_EQ(StoredSettings::GetText(kKey), "");
}

}  // namespace
