/*
 * Ranks two hands by type and, for equal types, by the cards that decide that type.
 * CompareTimeSame chooses the way: card by card, by the height of a straight, or by groups and
 * then kickers. Results are 1, 0 or -1, except that LinerCompare answers kNotComparable for lists
 * of different lengths.
 */
#include "casino/poker/comparison.h"

#include <algorithm>

namespace casino::ClientServerCodes::PokerTools {
namespace {

using namespace PokerExtention;
using enum PokerCombineType;

int Compare(auto a, auto b) { return (a > b) - (a < b); }

int CompareHeights(const Cards& a, const Cards& b) { return LinerCompare(InPlayingOrder(a), InPlayingOrder(b), false); }

int CompareGrouped(Cards a, Cards b) {
  // TakeGroups also strips the groups from a and b, so the sorted kickers remain for the last
  // step. Two hands with a pair of aces tie in the loop, and then kickers 13 9 5 lose to 13 10 2.
  const std::vector<Cards> groupsA = TakeGroups(a);
  const std::vector<Cards> groupsB = TakeGroups(b);
  for (std::size_t i = 0; i < std::min(groupsA.size(), groupsB.size()); ++i) {
    if (const int order = Compare(PokerNum(groupsA[i].front()), PokerNum(groupsB[i].front())); order != 0) return order;
  }
  return a.empty() || b.empty() ? 0 : LinerCompare(a, b, false);
}

}  // namespace

int ComparePukers(const Cards& a, const Cards& b) {
  const PokerCombineType type = GetTypeTimes(a);
  const int order = Compare(type, GetTypeTimes(b));
  return order != 0 ? order : CompareTimeSame(a, b, type);
}

int CompareTimeSame(const Cards& a, const Cards& b, PokerCombineType type) {
  switch (type) {
    case HightCard:
    case Flush:
      return LinerCompare(a, b, true);
    case Straight:
    case StraightFlush:
    case RoyalFlush:
      return CompareHeights(a, b);
    default:
      return CompareGrouped(a, b);
  }
}

int LinerCompare(Cards a, Cards b, bool sort) {
  if (a.size() != b.size()) return kNotComparable;
  if (sort) {
    std::ranges::sort(a);
    std::ranges::sort(b);
  }
  // Goes from the last card to the first and ignores suits. The size check above keeps b's
  // iterator in range. Once two values differ, whole cards can be compared, as a suit is too small
  // to outweigh a value.
  const auto [cardA, cardB] =
      std::mismatch(a.rbegin(), a.rend(), b.rbegin(), [](Card x, Card y) { return PokerNumEquel(x, y); });
  return cardA == a.rend() ? 0 : Compare(*cardA, *cardB);
}

int CompareStraight(const Cards& a, const Cards& b) {
  const int order = Compare(IsFlush(a), IsFlush(b));
  return order != 0 ? order : CompareHeights(a, b);
}

Cards InPlayingOrder(const Cards& straight) {
  // In a straight of five, an ace beside a 2 can only be low. 141 21 32 43 54 becomes 11 21 32 43
  // 54, so its top card is the 5 and it loses to 2 to 6.
  const bool aceIsLow = std::ranges::count(straight, kTwo, PokerNum) > 0;
  Cards cards = straight;
  std::ranges::transform(cards, cards.begin(), aceIsLow ? AceToOne : OneToAce);
  return Sorted(cards);
}

}  // namespace casino::ClientServerCodes::PokerTools
