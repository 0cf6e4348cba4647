// The constants of the protocol that the game's servers speak.
#pragma once

#include "core/enum_names.h"

/// The state code of a reply.
namespace NetMsgState {
inline constexpr int Fail = 0;
inline constexpr int Success = 1;
/// A message that the server sent of its own accord.
inline constexpr int ServerNotifi = 2;
}  // namespace NetMsgState

/// The ids of server messages.
namespace NetMessage {
inline constexpr int Register = 1;
inline constexpr int Login = 2;
inline constexpr int CommitFriendInviteCode = 3;
inline constexpr int GetInvitReward = 4;
inline constexpr int HeartBet = 5;
inline constexpr int UpdatePlayerDetail = 6;
inline constexpr int GetPlayerDetail = 7;
inline constexpr int LoginOut = 8;
inline constexpr int GetRankList = 9;
inline constexpr int RealTimeSync_C2S = 10;
inline constexpr int RealTimeSync_S2C = 11;
inline constexpr int PlayerGetRankRward = 12;
inline constexpr int PlayerChargeRecoder = 13;
inline constexpr int GetPlayerFriends = 14;
inline constexpr int GetPlayerAllMessage = 15;
inline constexpr int PlayerMessage = 16;
inline constexpr int PlayerOpretionMessage = 17;
inline constexpr int PlayerChangeRelation = 18;
inline constexpr int ReConnectServer = 19;
inline constexpr int SearchPlayer = 20;
inline constexpr int LikeOtherPlayer = 21;
inline constexpr int ForceOfflinePlayer = 22;
inline constexpr int GetConfigFiles = 23;
inline constexpr int GetPlayersGameInfo = 24;
inline constexpr int GetSpecilBounds = 25;
inline constexpr int BroadcastMessage = 26;
inline constexpr int CopyDataGustToFB = 31;
inline constexpr int BatchPlayerMessage = 32;
inline constexpr int GetRecommonFriends = 33;
inline constexpr int GetFirstLoginReward = 34;
inline constexpr int PlayerChangeRoom = 35;
inline constexpr int PlayerChatMessage = 36;
}  // namespace NetMessage

namespace NetDefine {

// User types.
inline constexpr int GuestUserType = 1;
inline constexpr int FBUserType = 2;
inline constexpr int RobotsUserType = 100;

// Relations.
inline constexpr int FriendRelation = 1;
inline constexpr int BlackRelation = 2;
inline constexpr int RejectRelation = 3;
inline constexpr int DeleteRelation = 4;
inline constexpr int LikeRelation = 5;
inline constexpr int PlayMateRelation = 7;

// Kinds of player message.
inline constexpr int AddFriend = 1;
inline constexpr int AcceptAddFriend = 2;
inline constexpr int RejectAddFriend = 3;
inline constexpr int RemoveFriend = 4;
inline constexpr int RequestGift = 5;
inline constexpr int AcceptRequestGift = 6;
inline constexpr int RejectRequestGift = 7;
inline constexpr int SendGift = 8;
inline constexpr int AcceptSendGift = 9;
inline constexpr int RejectSendGift = 10;
inline constexpr int LikeMessage = 11;
inline constexpr int ChatMessage = 12;
inline constexpr int RecommonFriends = 13;
inline constexpr int InviteJoinGame = 14;

// What a message asks of its reader.
inline constexpr int OnlyRead = 1;
inline constexpr int ReadAndOperation = 2;
inline constexpr int JustNotification = 3;

// Read states.
inline constexpr int WaitRead = 1;
inline constexpr int AlreadyRead = 2;
inline constexpr int WaitOperation = 3;
inline constexpr int Operationed = 4;

// Answers.
inline constexpr int Reject = 0;
inline constexpr int Accept = 1;
inline constexpr int Sure = 2;
inline constexpr int Ignore = 3;

// Room codes.
inline constexpr int InRoomCode = 1;
inline constexpr int OutRoomCode = 2;

// Kinds of update.
inline constexpr int UpdateStateType = 0;
inline constexpr int ReconnectType = 1;

// Sync directions.
inline constexpr int DataSyncDir_S_C = 0;
inline constexpr int DataSyncDir_C_S = 1;
inline constexpr int DataSyncDir_None = 2;

// Kinds of player detail.
inline constexpr int StateAndRoom = 1;
inline constexpr int UserBaseInfo = 2;
inline constexpr int UserCanAddFriends = 3;

// Ways to join a room.
inline constexpr int ByRoomId_JRT = 1;
inline constexpr int ByPlayer_JRT = 2;
inline constexpr int ByLimite_JRT = 3;

// Changes of a profile.
inline constexpr int ChangeName = 1;
inline constexpr int ChangeHeadPic = 2;

}  // namespace NetDefine

/// The rank boards. The user service knows them by name.
enum class RankType { None = 0, Daily = 1, Weekly = 2, Monthly = 3 };

constexpr auto NamesOf(RankType) {
  using enum RankType;
  return NameTable<RankType>({{None, "None"}, {Daily, "Daily"}, {Weekly, "Weekly"}, {Monthly, "Monthly"}});
}
