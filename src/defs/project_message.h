// The ids of the game-wide messages on the message bus, and the payloads that several layers send or take.
#pragma once

#include <cstdint>

#include "core/objects/tuple.h"

// In each, A is the old value and B the new.
using CountChange = CTuple<std::int64_t, std::int64_t>;
using LevelChange = CTuple<int, int>;
/// The way to the next player level, from 0 to 1.
using ProgressChange = CTuple<float, float>;

enum class ProjectMessage {
  CoinCountChange = 1,  ///< CountChange.
  HeadPicChange = 2,
  NameChange = 3,
  LoadingShowFinish = 4,
  HaveInterAdLoadFinish = 5,
  HaveVideoAdLoadFinish = 6,
  HaveBannerAdLoadFinish = 7,
  OnConnectServerError = 8,
  OnNetConnectStateChange = 9,
  OnReConnectServerSucess = 10,
  OnChangeAcount = 11,
  NeedCheckSyncData = 13,
  OnGameDayChange = 14,
  DiamonCountChange = 20,  ///< CountChange.
  PowerDataChange = 21,    ///< CountChange of the total of all stocks.
  KeyCountChange = 22,
  UnlockGameLevel = 23,
  TouristGuideStart = 24,
  TouristGuideFinish = 25,
  QuitGameIn = 30,
  OnGameStateChange = 31,
  OnRedoItemsChange = 32,
  FBLogin = 34,
  FBLogout = 35,
  SyncDataFinish_C2S = 36,
  SyncDataFinish_S2C = 37,
  RegistFinish = 38,  ///< bool: whether it succeeded.
  LoginFinish = 39,
  PlayerWillQuitApp = 40,
  PlayerChargeSuccess = 41,
  PlayerChargeFail = 42,
  ExchangeSuccess = 43,
  PlayerFriendListUpdated = 50,
  PlayerRelationsChange = 51,
  PlayerHaveNewMessage = 52,
  OnVipLevelChange = 53,
  PlayerXpCountChange = 54,  ///< ProgressChange.
  PlayerLevelUp = 55,        ///< LevelChange.
  OnCollectedFreeBouns = 56,
  SummaryFinish = 57,
  CollectDailyBouns = 58,
  IntoGameContent = 59,
  StartLevelMapTask = 100,
  LevelMapTaskFinish = 101,
};
