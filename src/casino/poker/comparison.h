// Which of two hands is better: 1 for the first, -1 for the second, 0 for a tie.
#pragma once

#include "casino/poker/hand_types.h"

namespace casino::ClientServerCodes::PokerTools {

/// What LinerCompare() answers for lists of different lengths.
inline constexpr int kNotComparable = -2;

int ComparePukers(const Cards& a, const Cards& b);
/// For two hands of the same type.
int CompareTimeSame(const Cards& a, const Cards& b, PokerCombineType type);
/// Compares the values from the last place down.
int LinerCompare(Cards a, Cards b, bool sort);
/// For two straights: a flush wins, and otherwise the higher one.
int CompareStraight(const Cards& a, const Cards& b);

/// A straight from its lowest card up, with an ace given the value of the end at which it plays.
Cards InPlayingOrder(const Cards& straight);

}  // namespace casino::ClientServerCodes::PokerTools
