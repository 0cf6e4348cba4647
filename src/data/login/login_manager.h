// Opens the player's account at start-up. The rest is the client's side of a server login: see LoginHooks::send.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/callback.h"
#include "core/json/json_value.h"
#include "core/objects/single_object.h"

class Bitmap;
struct UserBaseInfo;

class LoginManager : public SingleSysObj<LoginManager> {
 public:
  /// Takes whether it succeeded, and a text.
  using ResultCallback = Callback<bool, const std::string&>;

  /// Opens the account of the saved login, or else the guest's.
  void OutInit();

  /// Gives a player without a name or an avatar the guest's.
  void DoGustLogin(ResultCallback loginCallback);
  void FBLogin(ResultCallback loginCallback) { loginCallback_ = std::move(loginCallback); }
  /// Whether the saved login is a social one that could be repeated.
  bool DoCheckAutoLogin(ResultCallback loginCallback);
  /// Goes back to the guest's account.
  void LogoutFB(const Callback<bool>& callback = {});
  void DoSampleFBLogin(int code, const JsonValue& dic);
  /// Replaces that account's files by the guest's. Refuses an id that is not another account's folder.
  void DoDataCopy(std::string_view facebookUniqueId);

  // There is no social sign-in, and no registering by hand.
  void OnFBLoginClick() {}
  void GetUserInfo() {}
  void DoConnectFacebook(const UserBaseInfo& /*baseInfo*/, const Callback<bool>& /*callback*/) {}
  void SendReisterMessage(int /*useType*/, std::string_view /*uniqueId*/, std::string_view /*name*/,
                          std::string_view /*headpic*/, std::string_view /*eamil*/) {}

  /// Answers the picture's id at the server, under which it is then in the avatar cache.
  void UpLoadHeadPicToMyServer(const Bitmap& texture, ResultCallback callback);

  void SendLoginMessage(std::string uniqueId, std::string gameId, std::int64_t dataVersion);
  /// Takes over the profile and the progress of a successful reply.
  void OnReciveLoginMessage(int id, std::string_view json);
  void DoOtherInit();

  /// Uploads or downloads the progress, whichever side is newer.
  void CheckSyncData(Callback<bool> syncCallback);
  bool StartCheckSyncFinish() const { return startCheckSyncFinish_; }
  /// `dir` is one of NetDefine's sync directions.
  void SyncPlayerData(int dir);
  // These three fail at once for a player without ids.
  void Do_C2S_Aync(const Callback<bool>& callback);
  void Do_S2C_Aync(const Callback<bool>& callback);
  void GetServerPalyerDataVersion(const Callback<bool, std::int64_t>& callbacks);

 private:
  ResultCallback loginCallback_;
  bool startCheckSyncFinish_ = false;
};
