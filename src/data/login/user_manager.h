// The guest's identity, and other players' public profiles.
#pragma once

#include <exception>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/callback.h"
#include "core/objects/single_object.h"
#include "data/net/net_records.h"
#include "data/player/player_data.h"
#include "data/player/player_game_data.h"

class UserManager : public SingleSysObj<UserManager> {
 public:
  /// Everything about one player.
  struct DetailItem {
    PlayerData Pd;
    PlayerGD Gd;
  };

  using ProfileCallback = Callback<const UserBaseInfo&>;

  /// "G_" and six digits.
  static std::string RandomName();
  static std::string RandomHeadPic() { return "01"; }
  static std::string RandomGameId();
  /// Gives the profile a name and an avatar where it has none.
  static void FillInGuest(PlayerData& player);
  /// The same for the player's own profile, which is then saved.
  void InitPlayer() { FillInGuest(PlayerData::w()); }

  // Requests for the login server: see LoginHooks::send.
  void ChangeName(std::string name, const Callback<bool>& callback = {});
  void ChangeHeadPic(std::string path, const Callback<bool>& callback = {});

  /// Takes the ids of a registration's reply, unless the player has a game id already.
  void OnRegiserCallback(bool isOk, std::string_view data);

  /// Answers a cached profile at once, and any other when OnGetPlayerBaseInfo() brings it.
  void BaseInfo(const std::string& gameId, ProfileCallback callback);
  void OnGetPlayerBaseInfo(bool isOk, std::string_view json);

  static void OnException(const std::exception& error);

  Callback<bool> registerCallback;

 private:
  /// The ids asked for in the present batch, which lasts three frames.
  std::set<std::string> detailRequesCache_;
  std::map<std::string, std::vector<ProfileCallback>> detailCacheCallback_;
};
