#include "services/user/user_service.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/player/player_data.h"
#include "data/player/player_game_data.h"
#include "defs/project_define.h"
#include "defs/project_message.h"
#include "framework/config/logger.h"
#include "framework/messages/message_bus.h"
#include "platform/device/game_settings.h"
#include "services/device/sdk_manager.h"
#include "services/device/stored_list.h"

namespace AnalyseDefine {
namespace {

constexpr int kLoginTries = 3;
constexpr float kRetrySeconds = 1;
constexpr std::string_view kSeenInvitesKey = "seenInviteUsers";

using UserIds = std::vector<std::string>;

/// The service names a player again when emptying its list has failed, or when two readings have overlapped.
std::optional<UserIds> TakeUnseen(const UserIds& invited) {
  UserIds seen = StoredList::Load<std::string>(kSeenInvitesKey).value_or(UserIds());
  UserIds unseen = invited;
  std::erase_if(unseen, [&seen](const std::string& id) { return std::ranges::count(seen, id) > 0; });
  if (unseen.empty()) return std::nullopt;
  seen.insert(seen.end(), unseen.begin(), unseen.end());
  StoredList::Save(kSeenInvitesKey, seen);
  return unseen;
}

void FinishLogin() {
  AnalyseManager& client = AnalyseManager::I();
  PlayerData& player = PlayerData::w();
  player.UniqueId = Reachable::Within(Reachable::AccountId{}, client.UniqueId());
  player.InviteCode = Reachable::Within(Reachable::kCode, std::optional(client.InviteCode()));
  client.SetValue("Channel", std::string(EnumName(AppConfigs::I().Channel)), [](bool) {
    CLoger::LogWarning(fmt::format("{} UniqueId:{}", kLoginSucceeded, PlayerData::r().UniqueId));
    MessageManger::SendMessage(ProjectMessage::LoginFinish);
  });
}

void TryLogin(int triesLeft) {
  const std::string address = fmt::format("http://{}:{}", ProjectDefine::ServersIp(), WebServerPort());
  AnalyseManager::I().Login(address, AppId, SDKManager::I().GetDeviceUniqueId(), [triesLeft](bool ok) {
    if (ok) return FinishLogin();
    AnalyseManager::I().Delay(kRetrySeconds, [triesLeft] {
      CLoger::LogWarning("AnalyseManager conect retry!");
      if (triesLeft > 1) TryLogin(triesLeft - 1);
    });
  });
}

}  // namespace

int WebServerPort() { return GameSettings::Int("userServerPort"); }

void Init() {
  if (ProjectDefine::ServersIp().empty() || AnalyseManager::I().IsLogin()) return;
  AnalyseManager::I().OnRequestFail.Add(&OnRequestFail);
  TryLogin(kLoginTries);
}

void OnRequestFail(const AnalyseError& error) {
  CLoger::LogWarning(fmt::format("AnalyseManager error! --> url:{}  send:{}  message:{}", CLoger::Escape(error.Url),
                                 CLoger::Escape(error.Send), CLoger::Escape(error.Message)));
}

void SetUserWealth() {
  const PlayerGD& player = PlayerGD::r();
  AnalyseManager::I().SetValues({{"DiamonCount", player.DiamonCount},
                                 {"CoinCount", player.CoinCount},
                                 {"PowerCount", player.GetPowerCount()},
                                 {"PlayerLevel", player.PlayerLevel},
                                 {"VipLevel", player.VipLevel}});
}

void UserEnvet(const std::string& key, const JsonValue& data) { AnalyseManager::I().UserEvent(key, data); }

void SendRounderFinish(int level, const std::string& levelName, int cardCount, int bingoCount, int betCount) {
  UserEnvet("RounderFinish", JsonValue::Object{{"PlayLevel", level},
                                               {"LevelName", levelName},
                                               {"CardCount", cardCount},
                                               {"BingoCount", bingoCount},
                                               {"BetCount", betCount}});
}

void SetInviter(const std::string& inviter, Callback<bool> action) {
  AnalyseManager::I().SetInviter(inviter, std::move(action));
}

void GetInviteUsers(AnalyseManager::Answer<UserIds> action) {
  AnalyseManager::I().GetInviteUsers(/*isClarn=*/true, [action](const std::optional<UserIds>& invited) {
    action(invited ? TakeUnseen(*invited) : std::nullopt);
  });
}

void GetUserInfos(const std::string& userId, AnalyseManager::Answer<UserValues> action,
                  const std::vector<std::string>& keys) {
  AnalyseManager::I().GetValues(keys, userId, std::move(action));
}

}  // namespace AnalyseDefine
