// The account's profile: who the player is.
#pragma once

#include <optional>
#include <string>

#include "data/player/player_data_base.h"
#include "data/player/reachable.h"

class PlayerData final : public PlayerDataBase<PlayerData> {
 public:
  std::string UniqueId;          ///< Names the account's folder once a login is saved.
  std::string GameId = "guest";  ///< The player's id at the user service.
  std::optional<std::string> FromUniqueId;
  std::optional<std::string> InviteCode;
  std::optional<std::string> FromPeople;  ///< The invite code of whoever invited this player.
  std::string Name;
  std::string HeadPic = "01";  ///< The avatar code.
  int Age = 0;
  int Gender = 1;
  std::optional<std::string> Email;
  std::optional<std::string> Regplat;
  DateTime RegTime = DateTime::Now();
  std::optional<std::string> RegGame;
  std::optional<std::string> RegChannel;
  int UserType = 1;

  void VisitFields(auto&& visit) {
    visit("UniqueId", UniqueId, Reachable::AccountId{});
    visit("GameId", GameId, Reachable::kGameId);
    visit("FromUniqueId", FromUniqueId, Reachable::kCode);
    visit("InviteCode", InviteCode, Reachable::kCode);
    visit("FromPeople", FromPeople, Reachable::kCode);
    visit("Name", Name, Reachable::kName);
    visit("HeadPic", HeadPic, Reachable::AvatarCode{});
    visit("Age", Age, Reachable::kAgeUnset);
    visit("Gender", Gender, Reachable::kGenderUnset);
    visit("Email", Email, Reachable::kEmail);
    visit("Regplat", Regplat, Reachable::kCode);
    visit("RegTime", RegTime);
    visit("RegGame", RegGame, Reachable::kCode);
    visit("RegChannel", RegChannel, Reachable::kCode);
    visit("UserType", UserType, Reachable::kUserTypes);
  }

 private:
  friend PlayerDataBase;

  static std::shared_ptr<PlayerData> Create();
  void InnerSave(bool immediately) override;
};
