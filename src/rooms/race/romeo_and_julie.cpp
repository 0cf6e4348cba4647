/*
 * Seeds ten tokens off the centre, five to a lover, calls them all on a winning card or holds some
 * back on a losing one, and counts daubed tokens towards the win.
 */
#include "rooms/race/romeo_and_julie.h"

#include <algorithm>

#include "rooms/rules/seeding.h"

namespace rooms {
namespace {

constexpr int kTokens = kLovers * kTokensPerLover;
/// All of them the first lover's.
constexpr Between kMissingTokens{1, 3};

void RomeoAndJulieInitPanelData(ClassicBingoPanel& card, bool hasBingo) {
  const BingoNodes tokens = Pick(OffCentre(card.AllNodes()), kTokens);
  // Places 0 to 4 give kind 0 and 5 to 9 give kind 1, so the leading tokens held back below all
  // belong to lover 0.
  for (int i = 0; i < kTokens; ++i) tokens[i]->NodeSpecilType = i / kTokensPerLover;
  if (hasBingo) {
    MustCall(tokens);
  } else {
    NeverCall(BingoNodes(tokens.begin(), tokens.begin() + kMissingTokens.Draw()));
  }
}

void RomeoAndJulie_CheckBingo(NodeSelectResult& daub) { WinOnCollected(daub, kTokens); }

}  // namespace

int TokensFound(const BingoPanel& card, int lover) {
  return static_cast<int>(
      std::ranges::count(card.FindAllNodes({&BingoNode::IsSelect}), lover, &BingoNode::NodeSpecilType));
}

RoomHooks RomeoAndJulie() { return SeededRoom<RomeoAndJulieInitPanelData>(RomeoAndJulie_CheckBingo); }

}  // namespace rooms
