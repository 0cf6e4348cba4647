// HolyWood: every ball has one of three colours, and a column takes the colour of the ball last auto-daubed in it. All
// columns in the winning colour at once win the card. Taps colour nothing.
#pragma once

#include <optional>

#include "round_engine/round/room_hooks.h"

namespace rooms {

/// Colours count from 1 to this.
inline constexpr int kWoodColours = 3;
/// What the free centre gives its column.
inline constexpr int kWoodFreeColour = 2;
inline constexpr int kWoodWinningColour = 3;

/// Nothing for a number outside the round's first call list, such as an extra ball.
std::optional<int> BallColour(const BingoEngine& engine, int number);
/// The colour that this daub gave its column, which may be the one that it had.
std::optional<int> ColourGivenBy(const NodeSelectResult& daub);

RoomHooks HolyWood();

}  // namespace rooms
