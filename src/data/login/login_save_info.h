// The last login, kept in the device's stored settings. It decides which account opens at the next start.
#pragma once

#include <optional>
#include <string>

struct LoginSaveInfo {
  std::string UniqueId;
  std::string GameId;
  int UserType = 0;

  /// Nothing when no login is saved. One that cannot be decoded is logged and counts as none.
  static std::optional<LoginSaveInfo> Get();
  /// Saves the login of the loaded profile.
  static void Save();
  static void Save(std::string uniqueId, std::string gameId, int userType);
  static void Save(const LoginSaveInfo& info);
  static void Clearn();

  void VisitFields(auto&& visit) {
    visit("UniqueId", UniqueId);
    visit("GameId", GameId);
    visit("UserType", UserType);
  }
};
