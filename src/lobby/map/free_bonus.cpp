/*
 * Runs a repeating gem gift off one saved moment, PlayerGD's LGSBT: readiness, the countdown text
 * and the notification delay are worked out from it, so no timer has to run while no button
 * exists. Collect restarts the wait and sends OnCollectedFreeBouns, on which the buttons start
 * their countdowns again. A waiting button refreshes itself once a second until the gift is ready.
 */
#include "lobby/map/free_bonus.h"

#include <array>
#include <utility>

#include "core/helpers/random_helper.h"
#include "core/run_state.h"
#include "data/player/pdm.h"
#include "data/player/player_game_data.h"
#include "defs/project_message.h"
#include "framework/animation/clip_helpers.h"
#include "framework/messages/message_bus.h"
#include "framework/scheduling/scheduler.h"
#include "lobby/store/store_window.h"
#include "platform/animation/animation.h"
#include "platform/scene/properties.h"
#include "platform/ui/controls/button.h"
#include "round_engine/config/game_config.h"
#include "services/device/notification_manager.h"
#include "services/project_functions.h"
#include "ui/sound/bingo_sounds.h"
#include "ui/top_bar/top_bar.h"

namespace {

// The bare count is taken as hours: 3 gives a three-hour wait. Restating the constant in another
// unit would change the wait.
constexpr TimeSpan kWait = TimeSpan::FromHours(GameConfig::FreeBounsTime.count());
constexpr float kTickSeconds = 1;
constexpr int kFlyingGems = 5;
constexpr float kFlySeconds = 1;

struct Notice {
  const char* title;
  const char* body;
};

constexpr std::array<Notice, 3> notifiStrings{{
    {"Bonus,Bonus,Bonus!", "Your Tallowmere Chips Are Ready For You! Collect Now!"},
    {"Tallowmere & Chips", "Collect Your Free Chips and Win!"},
    {"Free Chips and Good Luck", "Don't Miss Your Chips and Tallowmere!"},
}};

DateTime LastCollected() { return PlayerGD::Moment(&PlayerGD::LGSBT); }

// With a three-hour wait, a gift collected one hour ago leaves two hours; past the wait the result
// is negative.
TimeSpan TimeLeft() {
  const DateTime collected = LastCollected();
  return kWait - (DateTime::Now() - collected);
}

}  // namespace

Handle<FreeBounsCtrl> FreeBounsCtrl::I() { return RunState<Handle<FreeBounsCtrl>>(); }

// Strictly below zero, so the exact moment the wait runs out still counts as waiting.
bool FreeBounsCtrl::GetTimeIsArrive() { return TimeLeft() < TimeSpan(); }

int FreeBounsCtrl::GetNowRewards() { return PlayerGD::r().HouriBounsCount; }

void FreeBounsCtrl::Collect() {
  if (!GetTimeIsArrive()) return;
  // Saved before DoNotification and the message, as both lead back to this moment: the
  // notification gets the full new wait, and the buttons find the gift no longer ready.
  PlayerGD::w().LGSBT = DateTime::Now();
  PDM::ChangeDiamon(GetNowRewards());
  // Without a button the gems are still paid, just without the flight.
  if (const auto button = I()) TopBarCtrl::FlyDiamon(button->Owner()->WorldPosition(), kFlyingGems, kFlySeconds);
  VQPCD::PlaySound("hour_bonus");
  DoNotification();
  MessageManger::SendMessage(ProjectMessage::OnCollectedFreeBouns);
}

void FreeBounsCtrl::DoNotification() {
  const Notice& notice = notifiStrings[RandomHelper::Random(0, static_cast<int>(notifiStrings.size()))];
  const int seconds = static_cast<int>(TimeLeft().TotalSeconds());
  NotificationManger::I().Notification(notice.title, notice.body, seconds, NotificationManger::SpecilBounds);
}

void FreeBounsCtrl::Describe(Properties& properties) {
  properties("TimeText", timeText_);
  properties("collectButton", collectButton_);
  properties("IsTimeShow", isTimeShow_);
  properties("IsTimeHiden", isTimeHiden_);
  properties("IsCollectButton", isCollectButton_);
  properties("BounsRewardCount", bounsRewardCount_);
}

void FreeBounsCtrl::OnAwake() {
  RunState<Handle<FreeBounsCtrl>>() = this;
  MessageManger::AddEvent(this, ProjectMessage::OnCollectedFreeBouns, &FreeBounsCtrl::OnOnCollectedFreeBouns);
}

void FreeBounsCtrl::OnStart() {
  StartCountdown();
  DoNotification();
  collectButton_->Require<Button>()->onClick.Add(this, Bind(this, &FreeBounsCtrl::OnCollectClick));
  if (bounsRewardCount_) bounsRewardCount_->SetText("+" + std::to_string(GetNowRewards()));
}

void FreeBounsCtrl::OnCollectClick() {
  if (isCollectButton_) {
    Collect();
  } else {
    GameChargeUICtrl::Show(GameChargeUICtrl::DiamonType);
  }
}

void FreeBounsCtrl::OnOnCollectedFreeBouns() { StartCountdown(); }

void FreeBounsCtrl::StartCountdown() {
  // The old loop goes first, so a restart leaves one loop and not two. UpdateTime then runs at
  // once, and a new loop starts only if it reports a wait.
  SchudleManger::I().RemoveLoopSchudle(Schudler::Owner(this));
  if (UpdateTime()) SchudleManger::I().LoopSchudle([this] { return UpdateTime(); }, this, kTickSeconds);
}

bool FreeBounsCtrl::UpdateTime() {
  const bool isReady = GetTimeIsArrive();
  for (const Handle<Node>& node : isTimeShow_) node->SetActive(isReady);
  for (const Handle<Node>& node : isTimeHiden_) node->SetActive(!isReady);
  if (!isReady) timeText_->SetText(PCF::GetSusPlusTime(kWait, LastCollected(), DateTime::Now()));

  // The clip is touched only when readiness changes. As lastIsTime_ starts out false, a button
  // that opens on a ready gift plays its clip, and one that opens on a wait leaves it alone.
  if (std::exchange(lastIsTime_, isReady) != isReady) {
    if (isReady) {
      AnimationExtension::OrderPlay(Owner()->Get<Animation>());
    } else {
      AnimationExtension::MyStop(Owner()->Get<Animation>(), /*isRest=*/true);
    }
  }
  return !isReady;
}
