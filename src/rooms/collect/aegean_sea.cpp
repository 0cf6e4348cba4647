/*
 * Lays up to five shells over pairs of adjoining cells and wins the card once both cells of every
 * shell are daubed. The shells are kept on the card itself, where seeding, the win check and the
 * lookups by cell all read them.
 */
#include "rooms/collect/aegean_sea.h"

#include <algorithm>

#include "rooms/rules/collect_rule.h"
#include "rooms/rules/seeding.h"

namespace rooms {
namespace {

constexpr Between kMissingHalves{1, 3};

/// Where the second half of a shell that starts on `first` can lie.
BingoNodes FreeSecondHalves(const BingoNode& first) {
  const BingoPanel& card = first.Panel();
  BingoNodes cells = OffCentre(
      {card.GetNode(first.HoriIndex() + 1, first.VertIndex()), card.GetNode(first.HoriIndex(), first.VertIndex() + 1)});
  std::erase_if(cells, [](const BingoNode* cell) { return ShellOn(*cell).has_value(); });
  return cells;
}

void AegeanSeaInitPanelData(ClassicBingoPanel& card, bool hasBingo) {
  // Leaving out the last column and the last row means that a start has both a right and a lower
  // neighbour.
  BingoNodes starts = OffCentre(card.FindAllNodes({[&card](const BingoNode& cell) {
    return cell.HoriIndex() < card.HoriCount() - 1 && cell.VertIndex() < card.VertCount() - 1;
  }}));
  // Edited in place, so that ShellOn already sees the shells laid so far when the next second half
  // is sought.
  auto& shells = card.EditA<std::vector<Seashell>>();
  BingoNodes halves;
  while (!starts.empty() && std::ssize(shells) < kMostShells) {
    BingoNode* first = &PickOne(starts);
    // Dropped even if no second half fits, so each pass shortens the list and the loop ends.
    std::erase(starts, first);
    const BingoNodes seconds = FreeSecondHalves(*first);
    if (seconds.empty()) continue;
    BingoNode* second = &PickOne(seconds);
    // Keeps a later shell from starting on this cell. FreeSecondHalves checks only the second
    // halves.
    std::erase(starts, second);
    shells.push_back({static_cast<int>(shells.size()), first, second});
    halves.insert(halves.end(), {first, second});
  }
  // One missing half is enough to keep its shell covered, and so the card from winning.
  CallAllOrMiss(halves, hasBingo, kMissingHalves);
}

void AegeanSea_CheckBingo(NodeSelectResult& daub) {
  if (std::ranges::all_of(ShellsOf(*daub.Panel), &Seashell::IsUncovered)) Win(daub);
}

}  // namespace

std::vector<Seashell> ShellsOf(const BingoPanel& card) { return card.GetA<std::vector<Seashell>>(); }

std::optional<Seashell> ShellOn(const BingoNode& cell) {
  for (const Seashell& shell : ShellsOf(cell.Panel())) {
    if (shell.first == &cell || shell.second == &cell) return shell;
  }
  return std::nullopt;
}

RoomHooks AegeanSea() { return SeededRoom<AegeanSeaInitPanelData>(AegeanSea_CheckBingo); }

}  // namespace rooms
