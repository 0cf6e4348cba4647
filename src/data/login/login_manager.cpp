#include "data/login/login_manager.h"

#include "core/helpers/fun_helper.h"
#include "core/objects/object_helper.h"
#include "data/codec/encrypt_helper.h"
#include "data/files/file_helper.h"
#include "data/login/login_hooks.h"
#include "data/login/login_save_info.h"
#include "data/login/user_manager.h"
#include "data/net/message_item.h"
#include "data/net/net_resources.h"
#include "data/player/pdm.h"
#include "data/player/player_data.h"
#include "data/player/player_game_data.h"
#include "data/player/sync_data.h"
#include "defs/project_define.h"
#include "framework/config/logger.h"
#include "platform/device/files.h"
#include "platform/device/files_writer.h"

namespace {

constexpr float kSpinnerSeconds = 10;

bool HasIds() { return !PlayerData::r().GameId.empty() && !PlayerData::r().UniqueId.empty(); }

JsonValue RequestWithIds() {
  return JsonValue::Object{{"GameId", PlayerData::r().GameId}, {"UniqueId", PlayerData::r().UniqueId}};
}

/// Hands the picture to the disk's writer; `then` learns at a later frame whether it is in the cache. The id names a
/// file, so anything but a digest is refused.
void CacheHeadPic(const std::string& pictureId, std::string jpeg, Callback<bool> then) {
  if (!EncryptHelper::IsMD5(pictureId)) return then(false);
  DiskWriter::Hand([file = ProjectDefine::HeadPicLocalCacheDir() + pictureId + ".jpg", jpeg = std::move(jpeg),
                    then]() -> DiskWriter::Reply {
    const bool isKept = !Files::WriteDurably(file, jpeg);
    return [then, isKept] { then(isKept); };
  });
}

}  // namespace

void LoginManager::OutInit() {
  std::optional<LoginSaveInfo> saved = LoginSaveInfo::Get();
  if (saved && !AccountDataManager::IsSafeAccountId(saved->UniqueId)) {
    CLoger::LogException("The saved login names no account: " + saved->UniqueId);
    saved.reset();
  }
  PDM::ChangeAccount(saved ? saved->UniqueId : ProjectDefine::GuestId);
}

void LoginManager::DoGustLogin(ResultCallback loginCallback) {
  loginCallback_ = std::move(loginCallback);
  FunHelper::SafeInvoke(LoginHooks::I().deviceUniqueId);
  UserManager::FillInGuest(PlayerData::r());
}

bool LoginManager::DoCheckAutoLogin(ResultCallback loginCallback) {
  loginCallback_ = std::move(loginCallback);
  const std::optional<LoginSaveInfo> saved = LoginSaveInfo::Get();
  return saved && !saved->GameId.empty() && !saved->UniqueId.empty() && saved->UserType == NetDefine::FBUserType;
}

void LoginManager::LogoutFB(const Callback<bool>&) {
  PDM::ChangeAccount(ProjectDefine::GuestId);
  PlayerData::w().GameId.clear();
  // The guest's profile has no unique id, and a login saved without one would open another, empty account.
  LoginSaveInfo::Save(std::string(ProjectDefine::GuestId), PlayerData::r().GameId, PlayerData::r().UserType);
  LoginHooks::I().showLoading(kSpinnerSeconds);
}

void LoginManager::DoSampleFBLogin(int, const JsonValue&) { LoginHooks::I().showLoading(kSpinnerSeconds); }

void LoginManager::DoDataCopy(std::string_view facebookUniqueId) {
  if (!FileHelper::IsPlainName(facebookUniqueId) || facebookUniqueId == ProjectDefine::GuestId) {
    return CLoger::LogException("Cannot copy the guest's account to: " + std::string(facebookUniqueId));
  }
  AccountDataManager::CopyAccount(ProjectDefine::GuestId, facebookUniqueId);
}

void LoginManager::UpLoadHeadPicToMyServer(const Bitmap& texture, ResultCallback callback) {
  const std::string jpeg = texture.EncodeJpeg();
  const auto onUploaded = [jpeg, callback](bool uploaded, const std::string& pictureId) {
    if (!uploaded) return callback(false, "");
    CacheHeadPic(pictureId, jpeg, [callback, pictureId](bool isKept) { callback(isKept, isKept ? pictureId : ""); });
  };
  NetResMannager::I().UpLoadPic(ProjectDefine::UploadHeadPicUrl(), jpeg, onUploaded);
}

void LoginManager::SendLoginMessage(std::string uniqueId, std::string gameId, std::int64_t dataVersion) {
  LoginHooks::I().send(
      NetMessage::Login,
      JsonValue::Object{{"UniqueId", std::move(uniqueId)}, {"GameId", std::move(gameId)}, {"Version", dataVersion}});
}

void LoginManager::OnReciveLoginMessage(int, std::string_view json) {
  auto reply = JsonHelper::DecodeJosn<MessageItem<std::optional<PlayerData>, std::optional<PlayerGD>>>(json);
  if (!MessageExtension::IsOk(reply)) return FunHelper::SafeInvoke(loginCallback_, false, "Login error!");
  if (reply->A) ObjectHelper::LCBFN(*reply->A, PlayerData::r());
  if (reply->B) {
    // A reply that says nothing of the stocks must not empty them.
    if (reply->B->PowerData.empty()) reply->B->PowerData = PlayerGD::r().PowerData;
    ObjectHelper::LCBFN(*reply->B, PlayerGD::r());
  }
  DoOtherInit();
}

void LoginManager::DoOtherInit() {
  DateTime& lastBonus = PlayerGD::r().LGSBT;
  lastBonus = DateTime(lastBonus.Ticks() - lastBonus.Ticks() % TimeSpan::kTicksPerSecond, DateTimeKind::Utc);
  LoginSaveInfo::Save();
}

void LoginManager::CheckSyncData(Callback<bool> syncCallback) {
  const Callback<bool> done = [syncCallback](bool succeeded) {
    I().startCheckSyncFinish_ = true;
    FunHelper::SafeInvoke(syncCallback, succeeded);
  };
  if (PlayerData::r().GameId.empty()) return done(true);
  GetServerPalyerDataVersion([done](bool known, std::int64_t serverVersion) {
    if (!known) return;
    if (PlayerGD::r().Version < serverVersion) I().Do_S2C_Aync(done);
    if (PlayerGD::r().Version > serverVersion) I().Do_C2S_Aync(done);
  });
}

void LoginManager::SyncPlayerData(int dir) {
  if (dir == NetDefine::DataSyncDir_C_S) Do_C2S_Aync({});
  if (dir == NetDefine::DataSyncDir_S_C) Do_S2C_Aync({});
}

void LoginManager::Do_C2S_Aync(const Callback<bool>& callback) {
  if (!HasIds()) return callback(false);
  JsonValue upload = RequestWithIds();
  upload.Set("Data", JsonHelper::ToJsonValue(PlayerGD::r().GetSyncData()));
  upload.Set("Version", PlayerGD::r().Version);
  LoginHooks::I().send(NetMessage::RealTimeSync_C2S, upload);
}

void LoginManager::Do_S2C_Aync(const Callback<bool>& callback) {
  if (!HasIds()) return callback(false);
  LoginHooks::I().send(NetMessage::RealTimeSync_S2C, RequestWithIds());
}

void LoginManager::GetServerPalyerDataVersion(const Callback<bool, std::int64_t>& callbacks) {
  if (PlayerData::r().UniqueId.empty()) return callbacks(false, 0);
  LoginHooks::I().send(NetMessage::GetPlayersGameInfo, RequestWithIds());
}
