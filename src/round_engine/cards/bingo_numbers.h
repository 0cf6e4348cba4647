// The 75 balls, and how they fall into the five columns B, I, N, G and O.
#pragma once

inline constexpr int kFirstBall = 1;
inline constexpr int kLastBall = 75;
inline constexpr int kBallsPerColumn = 15;
inline constexpr int kBallColumns = kLastBall / kBallsPerColumn;
/// The balls that a round calls, extra balls aside.
inline constexpr int kBallsPerRound = 29;

/// The card column, from 0, that a number belongs to.
constexpr int ColumnOfBall(int number) { return (number - kFirstBall) / kBallsPerColumn; }
