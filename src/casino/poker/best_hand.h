// The best five of many cards, as at a hold'em table with hand cards and public ones. Aces are given as 14.
#pragma once

#include <array>
#include <optional>

#include "casino/poker/cards.h"
#include "core/objects/tuple.h"

namespace casino::ClientServerCodes::PokerCalculate {

/// 1 when the best hand of `a` wins, -1 when that of `b` does, and 0 for a tie.
int ComparePokers(const Cards& a, const Cards& b, const Cards& publicCards);

/// With fewer than four public cards, all the cards are the hand, and PokerTools::GetTypeTimes() judges it.
Cards GetMaxCombine(const Cards& hand, const Cards& publicCards, PokerCombineType& type);
CTuple<PokerCombineType, Cards> GetMaxCombine(const Cards& cards);
Cards GetMaxCombineForManyPokers(const Cards& cards, PokerCombineType& type);
/// A key that is larger for a better hand of five cards.
std::int64_t GetMaxCombineValue(const Cards& cards, PokerCombineType type);

struct FoundStraight {
  /// From the lowest card up.
  Cards cards;
  bool isFlush = false;
};

/// The highest straight flush, or else the highest straight, with each card counted at the value it is given.
std::optional<FoundStraight> GetMaxStraightPokers(const Cards& cards);
/// The same with A-2-3-4-5 allowed. Its ace comes back as 14 in a straight flush, and as 1 in a plain straight.
std::optional<FoundStraight> IsStraight(const Cards& cards);

/// The first suit that has the most cards, and how many.
int GetMaxSameTypePokerCount(const Cards& cards, int& count);
/// The cards of suits 1 to 4.
std::array<Cards, kSuitCount> GetFlushs(const Cards& cards);
/// Of cards of one value, the one of that suit or else the first; `nextCard` when there are none.
Card GetAddPokerFormSamePoker(const Cards& sameValue, Card nextCard, int suit);

}  // namespace casino::ClientServerCodes::PokerCalculate
