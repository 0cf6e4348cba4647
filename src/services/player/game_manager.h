// Looks after the session as a whole: it notices a new day, keeps the user service's copy of the player up to date,
// swaps the lobby when the account changes, and hands out the system's gift.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "core/callback.h"
#include "core/objects/tuple.h"
#include "core/time/date_time.h"
#include "framework/services/service.h"

enum class RankType;

class VQGameManager : public SingleObject<VQGameManager> {
 public:
  /// B is the seconds that are left in the round.
  using RankRoundInfo = CTuple<int, std::int64_t>;

  /// Nothing to do: reaching it through I() has made the service.
  void OutInit() {}

  /// Grants the oldest pending gift and calls back when its popup closes; at once when there is none.
  void CheckSendSystemGift(Callback<> callback);

  /// Calls back at once when the board's round is known. No server tells it, so other callers wait.
  void GetRankRounderInfo(RankType rankType, Callback<RankRoundInfo> callback);
  /// One second's step of the known rounds, for a loop of the scheduler.
  bool UpdateRankTime(float elapsed, int count);

  std::map<RankType, RankRoundInfo> rankInfos;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void OnOnChangeAcount();

  DateTime gameStartTime_ = DateTime::Now();
  /// A board that has an entry here has been asked about.
  std::map<RankType, std::vector<Callback<RankRoundInfo>>> waitingForRound_;
};
