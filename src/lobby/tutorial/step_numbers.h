// The tutorial's steps that the lobby deals with, in the order in which a new player meets them. A number names the
// step's layout and its saved state.
#pragma once

namespace TutorialStep {

inline constexpr int kOpeningQuestion = 1;
inline constexpr int kPickLevel = 2;
inline constexpr int kRules = 6;
inline constexpr int kBet = 3;
inline constexpr int kDaubs = 4;
inline constexpr int kPowerShop = 8;
/// Until this one is finished, the tutorial starts over at each opening of the map.
inline constexpr int kFarewell = 11;
/// Told to the map in place of a step's number when the player wants no tutorial.
inline constexpr int kDeclined = -1;

}  // namespace TutorialStep
