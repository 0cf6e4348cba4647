// The deck, and sorting and grouping lists of cards. A run is two or more neighbouring cards of one value.
#pragma once

#include <array>
#include <functional>

#include "casino/poker/cards.h"

namespace casino::ClientServerCodes::PokerTools {

inline constexpr int kDeckSize = 52;

inline const Cards jokerPukers{152};
inline const Cards wildPukers{161, 162, 163, 164};
inline const Cards wildAndJokerPukes{161, 162, 163, 164, 152};

/// The deck, sorted.
Cards CreatePokersList();
std::array<Card, kDeckSize> CreatePokerArray();
/// The four cards of that card's value.
Cards GetEquelPokers(Card card);
/// The last card that is not excepted, or -1.
int GetMaxPoker(const Cards& cards, const Cards& excepts = {});

/// Exchanges each card with every later one for which `shouldSwap(earlier, later)` holds.
void SortPukers(Cards& cards, const std::function<bool(Card, Card)>& shouldSwap);
void SortPukersNoTingYong(Cards& cards);
/// Ascending, with the wild cards last.
void SortHaveTingYongPukers(Cards& cards, const Cards& wilds);
/// How many of the cards are wild.
int GetTingYongCount(const Cards& cards, const Cards& wilds);
/// Without the last `count` cards.
Cards GetNoTingYongPukers(Cards cards, int count);

/// The length of the first longest run less one (1 for a pair), and its last card; 0 and 0 without a run.
int GetMaxSameCount(const Cards& cards, Card& card);
/// The first card of each run.
Cards GetHaveSamePukers(const Cards& cards);
/// Sorts the cards and lists their runs, highest first. With `remove`, only the single cards stay behind.
std::vector<Cards> GetAllSamePukers(Cards& cards, bool remove);
/// The same runs with the larger ones first: the order in which they decide between two hands.
std::vector<Cards> TakeGroups(Cards& cards);
/// The highest of the largest runs, or no cards.
Cards GetMaxSameCountPokers(Cards cards);

}  // namespace casino::ClientServerCodes::PokerTools
