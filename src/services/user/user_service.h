// The game's use of the user service: the login with its retries, and the calls that screens make. Each returns at
// once. Without a login they send nothing and fail a frame later, and the game plays the same.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "services/user/user_client.h"

namespace AnalyseDefine {

inline constexpr char AppId[] = "korvessa_tallowmere";
/// Begins the warning that a login has succeeded: the one warning that a run with a server set is expected to log.
inline constexpr char kLoginSucceeded[] = "AnalyseManager conect server successful!";

int WebServerPort();

/// Logs in, in three tries at most, and then sends LoginFinish. Does nothing when the settings name no host.
void Init();
void OnRequestFail(const AnalyseError& error);

/// Brings the service's copy of the player's gems, coins, powers and levels up to date.
void SetUserWealth();
void UserEnvet(const std::string& key, const JsonValue& data = {});
void SendRounderFinish(int level, const std::string& levelName, int cardCount, int bingoCount, int betCount);

void SetInviter(const std::string& inviter, Callback<bool> action);
/// The players already paid for that are remembered, oldest first: far beyond the friends that anyone invites. Even at
/// the longest that an id may be, with each byte written as an escape, the list stays well within a stored text.
inline constexpr std::size_t kMostSeenPlayers = 5'000;

/// Hands over each invited player once and no more, so whoever asks must pay for them.
void GetInviteUsers(AnalyseManager::Answer<std::vector<std::string>> action);
/// What another user stored is unchecked input.
void GetUserInfos(const std::string& userId, AnalyseManager::Answer<UserValues> action,
                  const std::vector<std::string>& keys);

}  // namespace AnalyseDefine
