#include "data/login/login_save_info.h"

#include "data/player/player_data.h"
#include "data/player/sample_data_key.h"
#include "framework/config/logger.h"
#include "platform/device/stored_settings.h"

std::optional<LoginSaveInfo> LoginSaveInfo::Get() {
  try {
    return JsonHelper::DecodeJosn<LoginSaveInfo>(StoredSettings::GetText(SampleDataKey::lastLoginInfoKey));
  } catch (const JsonError& error) {
    CLoger::LogException(std::string("Cannot read the saved login: ") + error.what());
    return std::nullopt;
  }
}

void LoginSaveInfo::Save() {
  const PlayerData& player = PlayerData::r();
  Save(player.UniqueId, player.GameId, player.UserType);
}

void LoginSaveInfo::Save(std::string uniqueId, std::string gameId, int userType) {
  Save({std::move(uniqueId), std::move(gameId), userType});
}

void LoginSaveInfo::Save(const LoginSaveInfo& info) {
  StoredSettings::SetText(SampleDataKey::lastLoginInfoKey, JsonHelper::ToJson(info));
}

void LoginSaveInfo::Clearn() { StoredSettings::SetText(SampleDataKey::lastLoginInfoKey, ""); }
