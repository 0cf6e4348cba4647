/*
 * Keeps one byte per place of a puzzle, picks places still missing and marks those collected.
 * Picking changes nothing, so the caller has to mark the places and raise GetCount itself.
 */
#include "round_engine/payout/puzzle_detail.h"

#include <algorithm>

#include "core/helpers/random_helper.h"

std::vector<int> PuzzleDeatil::RandomGetUnUsePos(int count) const {
  std::vector<int> missing;
  for (int place = 0; place < std::ssize(Detail); ++place) {
    if (Detail[place] == 0) missing.push_back(place);
  }
  if (count < std::ssize(missing)) {
    // Shuffling must come before the cut, or the lowest places would always be chosen. A negative
    // count becomes an empty list.
    RandomHelper::Confuse(missing);
    missing.resize(std::max(count, 0));
  }
  return missing;
}

void PuzzleDeatil::SetIsUsed(const std::vector<int>& indices) {
  for (const int place : indices) {
    if (place >= 0 && place < std::ssize(Detail)) Detail[place] = 1;
  }
}

void PuzzleDeatil::ResetGet(int pieceCount) {
  Detail.assign(std::max(pieceCount, 0), 0);
  GetCount = 0;
}
