// How far the player has come with one level's picture puzzle.
#pragma once

#include <cstdint>
#include <vector>

struct PuzzleDeatil {
  PuzzleDeatil() = default;
  explicit PuzzleDeatil(int pieceCount) { ResetGet(pieceCount); }

  /// `count` random places that are still missing, or all of them in order when there are no more than that.
  std::vector<int> RandomGetUnUsePos(int count) const;
  /// Marks places as collected, ignoring those outside the puzzle. It does not count them.
  void SetIsUsed(const std::vector<int>& indices);
  /// Empties the puzzle, and keeps IsFinish.
  void ResetGet(int pieceCount);

  bool IsReward = false;
  bool IsFinish = false;
  int GetCount = 0;                  ///< Pieces collected.
  std::vector<std::uint8_t> Detail;  ///< For each place: 0 missing, 1 collected.
  int NowLevel = 1;                  ///< The stage.

  void VisitFields(auto&& visit) {
    visit("IsReward", IsReward);
    visit("IsFinish", IsFinish);
    visit("GetCount", GetCount);
    visit("Detail", Detail);
    visit("NowLevel", NowLevel);
  }
};
