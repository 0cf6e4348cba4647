// The records that travel to (C2S) and from (S2C) the game's servers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/objects/tuple.h"

/// A login.
struct Login_C2S {
  std::string GameId;
  std::string AppId;

  void VisitFields(auto&& visit) {
    // The quoted name and a reference to the field go to the visitor together, so one list can
    // serve both reading and writing. A field that is not listed here stays unseen by visitors.
    visit("GameId", GameId);
    visit("AppId", AppId);
  }
};

/// A registration.
struct Register_C2S {
  std::string UniqueId;
  std::string FromUniqueId;
  std::string AppId;
  std::string Name;
  std::string HeadPic;
  std::string Email;
  std::string Regplat;
  std::string RegGame;
  std::string RegChannel;
  // The starting 0 matches none of the user types in NetDefine (1, 2 and 100), so a registration
  // has to set this to name one of them.
  int UserType = 0;

  void VisitFields(auto&& visit) {
    // Names are handed over as spelled here, whatever the member is called, so renaming a member
    // alone does not change what the visitor sees.
    visit("UniqueId", UniqueId);
    visit("FromUniqueId", FromUniqueId);
    visit("AppId", AppId);
    visit("Name", Name);
    visit("HeadPic", HeadPic);
    visit("Email", Email);
    visit("Regplat", Regplat);
    visit("RegGame", RegGame);
    visit("RegChannel", RegChannel);
    visit("UserType", UserType);
  }
};

/// Another player's public profile.
struct UserBaseInfo {
  std::string UniqueId;
  std::string GameId;
  std::string Name;
  std::string HeadPic;
  int Level = 0;
  int UserType = 0;

  void VisitFields(auto&& visit) {
    visit("UniqueId", UniqueId);
    visit("GameId", GameId);
    visit("Name", Name);
    visit("HeadPic", HeadPic);
    visit("Level", Level);
    visit("UserType", UserType);
  }
};

/// The reply to submitted rank points.
struct SubmitPoin_S2C {
  // 64 bits wide, like the points in RankRewardItem, so a value past 2,147,483,647 still fits.
  std::int64_t SumbCount = 0;
  std::int64_t SelfRankIndex = 0;
  std::int64_t PoolPoint = 0;
  std::int64_t FinishTime = 0;
  std::vector<CTuple<std::string, std::int64_t>> Nears;  ///< The names and points of the neighbours.

  void VisitFields(auto&& visit) {
    visit("SumbCount", SumbCount);
    visit("SelfRankIndex", SelfRankIndex);
    visit("PoolPoint", PoolPoint);
    visit("FinishTime", FinishTime);
    // Passed as a whole list, so a visitor has to handle a vector of name and points pairs besides
    // plain numbers.
    visit("Nears", Nears);
  }
};

/// A purchase.
struct ChargeRecord_C2S {
  std::string GameId;
  std::string GoodId;
  int CostType = 0;
  double Price = 0;

  void VisitFields(auto&& visit) {
    visit("GameId", GameId);
    visit("GoodId", GoodId);
    visit("CostType", CostType);
    visit("Price", Price);
  }
};

/// The reward for a place on a rank board.
struct RankRewardItem {
  int RounderIndex = 0;
  int RankIndex = 0;
  std::int64_t Point = 0;
  std::int64_t Rewards = 0;

  void VisitFields(auto&& visit) {
    visit("RounderIndex", RounderIndex);
    visit("RankIndex", RankIndex);
    visit("Point", Point);
    visit("Rewards", Rewards);
  }
};
