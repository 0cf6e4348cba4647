#include "data/login/user_manager.h"

#include "core/helpers/fun_helper.h"
#include "core/helpers/random_helper.h"
#include "data/login/login_hooks.h"
#include "data/net/message_item.h"
#include "data/player/sample_data_key.h"
#include "data/store/object_cache.h"
#include "defs/project_message.h"
#include "framework/config/logger.h"
#include "framework/messages/message_bus.h"
#include "framework/scheduling/scheduler.h"

namespace {

constexpr int kNameDigits = 6;
constexpr int kLowestGameId = 100000;
constexpr int kGameIdLimit = 999999;
constexpr int kBatchFrames = 3;
constexpr double kProfileSeconds = 3600;

std::string ProfileKey(const std::string& gameId) { return std::string(SampleDataKey::PlayerDetailCahce) + gameId; }

void SendChange(int kind, std::string value) {
  const auto request = CT::N(PlayerData::r().GameId, kind, std::move(value));
  LoginHooks::I().send(NetMessage::UpdatePlayerDetail, JsonHelper::ToJsonValue(request));
}

}  // namespace

std::string UserManager::RandomName() {
  std::string name = "G_";
  for (int digit = 0; digit < kNameDigits; ++digit) name += std::to_string(RandomHelper::Random(0, 10));
  return name;
}

std::string UserManager::RandomGameId() { return std::to_string(RandomHelper::Random(kLowestGameId, kGameIdLimit)); }

void UserManager::FillInGuest(PlayerData& player) {
  if (player.Name.empty()) player.Name = RandomName();
  if (player.HeadPic.empty()) player.HeadPic = RandomHeadPic();
}

void UserManager::ChangeName(std::string name, const Callback<bool>&) {
  SendChange(NetDefine::ChangeName, std::move(name));
}

void UserManager::ChangeHeadPic(std::string path, const Callback<bool>&) {
  SendChange(NetDefine::ChangeHeadPic, std::move(path));
}

void UserManager::OnRegiserCallback(bool isOk, std::string_view data) {
  PlayerData& player = PlayerData::r();
  if (!player.GameId.empty()) return;
  const auto reply = JsonHelper::DecodeJosn<MessageItem<std::optional<PlayerData>>>(isOk ? data : "");
  const bool registered = MessageExtension::IsOk(reply) && reply->A;
  if (registered) {
    player.GameId = Reachable::Within(Reachable::kGameId, reply->A->GameId);
    player.InviteCode = Reachable::Within(Reachable::kCode, reply->A->InviteCode);
    player.FromPeople = Reachable::Within(Reachable::kCode, reply->A->FromPeople);
    player.Name = Reachable::Within(Reachable::kName, reply->A->Name);
  }
  MessageManger::SendMessage(ProjectMessage::RegistFinish, registered);
  FunHelper::SafeInvoke(registerCallback, registered);
}

void UserManager::BaseInfo(const std::string& gameId, ProfileCallback callback) {
  if (const auto* cached = CacheDataManager::I().Find<UserBaseInfo>(ProfileKey(gameId))) {
    return FunHelper::SafeInvoke(callback, UserBaseInfo(*cached), &OnException);
  }
  if (detailRequesCache_.empty()) SchudleManger::I().NextFrame(kBatchFrames, [] { I().detailRequesCache_.clear(); });
  detailRequesCache_.insert(gameId);
  detailCacheCallback_[gameId].push_back(std::move(callback));
}

void UserManager::OnGetPlayerBaseInfo(bool, std::string_view json) {
  const auto reply = JsonHelper::DecodeJosn<MessageItem<std::vector<UserBaseInfo>>>(json);
  if (!MessageExtension::IsOk(reply)) return;
  for (const UserBaseInfo& profile : reply->A) {
    CacheDataManager::I().Cache(ProfileKey(profile.GameId), profile, kProfileSeconds, /*isResetTime=*/true);
    const auto waiting = detailCacheCallback_.extract(profile.GameId);
    if (!waiting) continue;
    for (const ProfileCallback& callback : waiting.mapped()) FunHelper::SafeInvoke(callback, profile, &OnException);
  }
}

void UserManager::OnException(const std::exception& error) { CLoger::LogException(error); }
