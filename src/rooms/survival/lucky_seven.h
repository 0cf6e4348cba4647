// LuckySeven: seven hidden hearts win the card. Each one found leaves a hole, and at every call that misses the card
// the cells above a hole slide down, losing the lowest of them.
#pragma once

#include <functional>
#include <vector>

#include "rooms/rules/collect_rule.h"
#include "round_engine/round/room_hooks.h"

namespace rooms {

/// The room kind of a heart's cell.
inline constexpr int kLuckyHeart = 1;
/// The card's counter holds the hearts found.
inline constexpr int kLuckyHearts = 7;

struct Slide {
  BingoNode* hole;
  /// From the hole upward, and never empty. The first drops in; each of the others takes the place of the one before.
  BingoNodes cells;
};

/// What a called number sets moving, before any daub of that number. Nothing has moved until ApplySlide.
std::vector<Slide> SlidesOnCall(const BingoPanel& card, int number);
/// Loses the first cell, which now counts as daubed and ends up at the top of the slide. `swapPlaces` has to exchange
/// two cells in the card, and lets a view keep its own grid in step.
void ApplySlide(const Slide& slide, const std::function<void(BingoNode&, BingoNode&)>& swapPlaces);

RoomHooks LuckySeven();

}  // namespace rooms
