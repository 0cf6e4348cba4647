// What the player's options and unlocks mean for a round.
#pragma once

#include <array>

#include "core/geometry.h"

namespace BingoPCD {

/// Seconds between two calls, by option.
inline constexpr std::array NumberCallSpeedValues{10.f, 8.f, 6.f, 4.f};
/// Seconds left for daubing after the last ball, by option.
inline constexpr std::array CountDownInValues{10, 25, 35, 45};
/// The tint of an item that lies on a cell.
inline constexpr Color ToolsOnGirdColor{0.8f, 0.8f, 0.8f, 0.9f};

/// The values that the player has chosen. In debug mode the quickest calling is quicker still.
float NumberCallSpeedValue();
int CountDownInValue();

}  // namespace BingoPCD

namespace BingoPCF {
/// Whether the player may play that many cards at once.
bool CardCountIsUnlock(int count);
}  // namespace BingoPCF
