/*
 * Ties session events to the services that must react to them. OnStart subscribes to the message
 * bus: a login sends the player's profile, several game events refresh the wealth figures, and a
 * change of account reopens the level map behind a cover. OnUpdate watches the calendar day and
 * announces a new one. Gifts and rank rounds are driven by callers instead: CheckSendSystemGift
 * takes a pending event, and UpdateRankTime counts down the rounds that GetRankRounderInfo answers
 * from.
 */
#include "services/player/game_manager.h"

#include "core/helpers/fun_helper.h"
#include "core/helpers/string_helper.h"
#include "core/time/time_helper.h"
#include "data/player/pdm.h"
#include "data/player/player_data.h"
#include "data/store/pending_events.h"
#include "defs/screens.h"
#include "framework/messages/message_bus.h"
#include "framework/scheduling/scheduler.h"
#include "framework/screens/ui_manager.h"
#include "round_engine/config/bingo_paths.h"
#include "services/service_hooks.h"
#include "services/user/user_service.h"

namespace {

struct SystemGift {
  int gems;
  std::string_view text;
};

constexpr std::string_view kNewPlayerGiftData = "1";
// The {0} in the text is filled with `gems`, so the message and the grant cannot differ.
constexpr SystemGift kNewPlayerGift{30, "You have got {0} new players' gift!"};
constexpr SystemGift kLaterGift{20, "You have got {0} system reward!"};
constexpr int kLobbySwapFrames = 5;
constexpr char kInviterKey[] = "Inviter";

void ReopenLevelMap() {
  // Closed without being destroyed, and opened again five frames later, just after the cover is
  // lifted.
  UIManager::I().Close(UITypeDefine::I().LevelMapUI, /*isDestroy=*/false);
  SchudleManger::I().NextFrame(kLobbySwapFrames, [] {
    ServiceHooks::I().uncoverScreen();
    UIManager::I().OpenUI(UITypeDefine::I().LevelMapUI);
  });
}

void SendProfile() {
  AnalyseManager::I().SetValues({{"Name", PlayerData::r().Name}, {"HeadPic", PlayerData::r().HeadPic}});
}

/// Learns who invited the player, unless that is known, and then sends what other players see of them.
void DoLoginSetData() {
  // A missing inviter and an empty one are treated alike: both lead to a request.
  if (!PlayerData::r().FromPeople.value_or("").empty()) return SendProfile();
  AnalyseManager::I().GetValues({kInviterKey}, [](const std::optional<UserValues>& values) {
    // A failed request leaves the inviter as it was. The profile is sent either way, but only
    // after the answer, so it never overtakes the inviter's update.
    if (values)
      PlayerData::w().FromPeople = Reachable::Within(Reachable::kCode, std::optional(TextOf(*values, kInviterKey)));
    SendProfile();
  });
}

void OnLoginFinish() {
  AnalyseDefine::SetUserWealth();
  DoLoginSetData();
}

}  // namespace

void VQGameManager::OnStart() {
  using enum ProjectMessage;
  // Login has its own handler because it also sends the profile; the events below refresh only the
  // wealth figures.
  MessageManger::AddEvent(this, LoginFinish, &OnLoginFinish);
  MessageManger::AddEvent(this,
                          {SummaryFinish, PlayerWillQuitApp, NeedCheckSyncData, PlayerChargeSuccess,
                           OnCollectedFreeBouns, CollectDailyBouns, IntoGameContent},
                          &AnalyseDefine::SetUserWealth);
  MessageManger::AddEvent(this, OnChangeAcount, &VQGameManager::OnOnChangeAcount);
  gameStartTime_ = DateTime::Now();
}

void VQGameManager::OnUpdate() {
  const DateTime now = DateTime::Now();
  if (TimeHelper::IsSameDay(gameStartTime_, now)) return;
  // Moved on before the message goes out, so each change of day is announced once. Going from
  // 23:59 to 00:00 sends one message, and so does a pause of three days.
  gameStartTime_ = now;
  MessageManger::SendMessage(ProjectMessage::OnGameDayChange);
}

// ReopenLevelMap is handed to the cover as its callback, and lifts that cover itself when it is
// done.
void VQGameManager::OnOnChangeAcount() { ServiceHooks::I().coverScreen(ReopenLevelMap); }

void VQGameManager::CheckSendSystemGift(Callback<> callback) {
  // Taking the event removes it, so one event pays one gift. Further events wait for further
  // calls.
  const auto event = CanSaveEventManager::I().GetEvent(VQPCD::SendSystemGift_SE, /*isRemove=*/true);
  if (!event) return callback();

  // Data of "1" gives 30 gems and the new player's text; any other data gives 20.
  const SystemGift& gift = event->data == kNewPlayerGiftData ? kNewPlayerGift : kLaterGift;
  // The gems are granted before the popup opens, so the grant does not depend on the popup being
  // closed.
  PDM::ChangeDiamon(gift.gems, PDM::kNoDelay, /*isBroadcaset=*/false);
  ServiceHooks::I().showReward({.title = "Congratulations",
                                .text = StringHelper::Format(gift.text, gift.gems),
                                .rewards = {{ItemType::Diamond, gift.gems}},
                                .onClose = std::move(callback)});
}

void VQGameManager::GetRankRounderInfo(RankType rankType, Callback<RankRoundInfo> callback) {
  if (const auto known = rankInfos.find(rankType); known != rankInfos.end()) {
    return FunHelper::SafeInvoke(callback, known->second);
  }
  // The callback is kept under its board, and several callers can wait for the same one.
  waitingForRound_[rankType].push_back(std::move(callback));
}

bool VQGameManager::UpdateRankTime(float, int) {
  // Takes off one second per call and ignores the elapsed time, so the loop must run once a
  // second. A round with 1 left goes to 0 and is still known; the next step makes it -1 and
  // removes it, after which callers wait again.
  for (auto& [type, round] : rankInfos) --round.B;
  std::erase_if(rankInfos, [](const auto& entry) { return entry.second.B < 0; });
  // The same answer every time, even when no round is left.
  return true;
}
