// AegeanSea: shells lie across two cells each; daubing both halves of every shell wins the card.
#pragma once

#include <optional>
#include <vector>

#include "round_engine/round/room_hooks.h"

namespace rooms {

inline constexpr int kMostShells = 5;

struct Seashell {
  int index;  ///< From 0.
  BingoNode* first;
  BingoNode* second;  ///< To the right of the first, or below it.

  bool IsUpright() const { return first->HoriIndex() == second->HoriIndex(); }
  bool IsUncovered() const { return first->IsSelect() && second->IsSelect(); }
};

/// By index.
std::vector<Seashell> ShellsOf(const BingoPanel& card);
/// The shell that has a half on this cell.
std::optional<Seashell> ShellOn(const BingoNode& cell);

RoomHooks AegeanSea();

}  // namespace rooms
