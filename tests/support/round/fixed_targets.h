// Seeds a round's cards as a test says, instead of by the level's schedule.
#pragma once

#include <utility>
#include <vector>

#include "round_engine/round/bingo_engine.h"

class FixedTargets : public IBingoRewardCtrl {
 public:
  /// The bingos that each card is to reach; the last figure holds for any further cards.
  explicit FixedTargets(std::vector<int> targets) : targets_(std::move(targets)) {}

  std::vector<int> GetPanelBingos(const BingoEngine& engine) override {
    std::vector<int> targets = targets_;
    targets.resize(engine.PanelDatas().size(), targets_.back());
    return targets;
  }

 private:
  std::vector<int> targets_;
};
