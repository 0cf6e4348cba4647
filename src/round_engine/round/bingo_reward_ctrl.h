// Decides which of a round's cards are seeded to win. Each level has a saved schedule of winning and losing slots, and
// every card dealt takes the next one, so luck evens out over rounds and over restarts of the game.
#pragma once

#include <vector>

class BingoEngine;

class IBingoRewardCtrl {
 public:
  virtual ~IBingoRewardCtrl() = default;
  /// The bingos that each of the engine's cards is to reach.
  virtual std::vector<int> GetPanelBingos(const BingoEngine& engine) = 0;
};

class BingoRewardCtrl : public IBingoRewardCtrl {
 public:
  static constexpr char SAVEKEY[] = "BingoRewardCtrl";
  /// Slots in a schedule.
  static constexpr int LevelDataCount = 20;
  /// Every card wins while a level's getTimes is no higher than this.
  static constexpr int ProtectTimes = 3;

  /// One level's schedule.
  struct CardBingoCountData {
    int index = 0;          ///< The next slot.
    std::vector<int> data;  ///< 1 for a winning card, 0 for a losing one.
    int getTimes = 10;      ///< Counts the level's rounds. It starts above ProtectTimes.
    bool isNomarl = true;   ///< The mode that the schedule was drawn in.

    void VisitFields(auto&& visit) {
      visit("index", index);
      visit("data", data);
      visit("getTimes", getTimes);
      visit("isNomarl", isNomarl);
    }
  };

  std::vector<int> GetPanelBingos(const BingoEngine& engine) override;
  /// About 40 % of cards win in the normal mode and 54 % in the other. Themed levels get the same odds.
  std::vector<int> GetPanelBingos(int level, int cardCount, bool isSpecilLevel, bool isNomarl);
};
