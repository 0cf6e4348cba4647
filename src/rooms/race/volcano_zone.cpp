#include "rooms/race/volcano_zone.h"

#include <algorithm>
#include <array>
#include <ranges>

#include "core/helpers/random_helper.h"
#include "rooms/rules/collect_rule.h"
#include "rooms/rules/seeding.h"
#include "round_engine/round/bingo_engine.h"

namespace rooms {
namespace {

constexpr Between kCalledCells{8, 15};
/// How far before the end of the call list the winning streak starts.
constexpr Between kStreakLead{7, 11};
/// By length, from 0 to one short of a win.
constexpr std::array<float, kVolcanoStreak> kRunWeights{0.7f, 0.05f, 0.05f, 0.1f, 0.1f};
constexpr int kGapAfterRun = 2;

/// At most `selectCount` places of the call list below `max`, in runs that are too short to win.
std::vector<int> BuildsContinuous(int max, int selectCount) {
  std::vector<int> turns;
  for (int turn = 0; turn < max;) {
    const int length = RandomHelper::GetIndexByWeight(kRunWeights, std::identity{});
    for (const int end = std::min(turn + length, max); turn < end; ++turn) {
      if (std::ssize(turns) == selectCount) return turns;
      turns.push_back(turn);
    }
    turn += length == 0 ? 1 : kGapAfterRun;
  }
  return turns;
}

/// Key cells are used last.
void PlaceOn(int number, const BingoNodes& cells) {
  BingoNodes preferred = cells;
  std::erase_if(preferred, [](const BingoNode* cell) { return cell->ToShapeNode().IsClassKeyNode; });
  PlaceNumber(number, preferred.empty() ? cells : preferred);
}

void VolcanoZoneInitData(ClassicBingoPanel& card, bool hasBingo) {
  const std::vector<int> calls = card.Engine().GetWillCallNumbers();
  const auto place = [&](int turn) { PlaceOn(calls[turn], BlankCellsFor(card, calls[turn])); };
  int shortRunsEnd = static_cast<int>(calls.size());
  int cellsLeft = kCalledCells.Draw();
  if (hasBingo) {
    const int first = shortRunsEnd - kStreakLead.Draw();
    const int last = first + kVolcanoStreak - 1;
    // The rule runs on a daub, and a call of the free centre makes none.
    PlaceOn(calls[last], OffCentre(BlankCellsFor(card, calls[last])));
    for (int turn = first; turn < last; ++turn) place(turn);
    shortRunsEnd = first;
    cellsLeft -= kVolcanoStreak;
  }
  std::ranges::for_each(BuildsContinuous(shortRunsEnd, cellsLeft), place);
  NeverCallBlankCells(card);
}

void VolcanoZone_CheckBingo(NodeSelectResult& daub) {
  int streak = 0;
  for (const int number : daub.Panel->Engine().CalledNumbers() | std::views::reverse) {
    const BingoNode* cell = daub.Panel->NumberToNode(number);
    // A slow player keeps the streak although numbers off the card have been called since.
    if (!cell && streak == 0) continue;
    if (!cell || !cell->IsSelect()) break;
    ++streak;
  }
  daub.SetA(streak);
  if (streak >= kVolcanoStreak) Win(daub);
}

}  // namespace

int StreakOf(const NodeSelectResult& daub) { return daub.GetA<int>(); }

bool BreaksStreak(const BingoPanel& card, int number) {
  return BingoPanel::CanOpration(card) && !card.NumberToNode(number);
}

RoomHooks VolcanoZone() { return SeededRoom<VolcanoZoneInitData>(VolcanoZone_CheckBingo); }

}  // namespace rooms
