// SatinRose: about half the cells hide roses of different worth; daubing them all wins the card.
#pragma once

#include "rooms/rules/collect_rule.h"
#include "round_engine/round/room_hooks.h"

namespace rooms {

/// A rose's room kind is its worth in points, from 1 to this.
inline constexpr int kBestRosePoints = 3;
/// What a card's roses add up to. The card's counter holds the points gathered.
inline constexpr int kRosePointsGoal = 30;

RoomHooks SatinRose();

}  // namespace rooms
