/*
 * Sorts a hand, counts its largest group of equal values and branches on that count, looking for a
 * straight or flush only when all values differ. With wild cards it sets them apart, works out
 * what the natural cards still allow and answers with a number instead of a type. No state is kept
 * between calls.
 */
#include "casino/poker/hand_types.h"

#include <algorithm>

namespace casino::ClientServerCodes::PokerTools {
namespace {

using namespace PokerExtention;
using enum PokerCombineType;

constexpr int WildCode(PokerCombineType type) { return kWildHand + static_cast<int>(type); }

PokerCombineType TypeOfSingles(const Cards& sorted) {
  if (std::ssize(sorted) < kHandSize) return HightCard;
  Card top = 0;
  const bool flush = IsFlush(sorted);
  if (!IsStraight(sorted, top)) return flush ? Flush : HightCard;
  if (!flush) return Straight;
  return PokerNum(top) == kLowAce ? RoyalFlush : StraightFlush;
}

bool FitsARoyalFlush(const Cards& naturals) {
  // An ace given as 1 has to count as high here, or it would fail the test. An empty list passes.
  return std::ranges::all_of(naturals, [](Card card) { return PokerNum(OneToAce(card)) >= kTen; });
}

/// For sorted cards of different values.
bool FitsAStraight(const Cards& naturals) {
  // 3, 5, 7 span 4, so wilds can fill the gaps; 3, 5, 8 span 5 and do not fit. The first test lets
  // in 1, 12, 13, whose span is 12, and accepts an empty list before front() and back() are read.
  return FitsARoyalFlush(naturals) || PokerNum(naturals.back()) - PokerNum(naturals.front()) < kHandSize;
}

/// The code when wild cards join the longest run of the natural ones, making `ofAKind` cards of one value.
int CodeOfAKind(const Cards& naturals, int ofAKind) {
  switch (ofAKind) {
    case 2:
      return WildCode(OnePair);
    case 3:
      // K-K-7-7 and one wild count 3 of a kind, and the second pair makes that a full house.
      return WildCode(GetHaveSamePukers(naturals).size() > 1 ? FullHouse : ThreeOfAKind);
    case 4:
      return WildCode(FourOfAKind);
    default:
      return kFiveOfAKind;
  }
}

}  // namespace

std::string_view StringValue(PokerCombineType type) {
  constexpr std::array kTexts = {"Hight Card", "One Pair",   "Two Pair",       "Three Of A Kind", "Straight",
                                 "Flush",      "Full House", "Four Of A Kind", "Straight Flush",  "Royal Flush"};
  const auto index = static_cast<std::size_t>(type);
  // The cast turns a negative number into a huge index, so one comparison covers both ends.
  return index < kTexts.size() ? kTexts[index] : "";
}

PokerCombineType GetTypeTimes(const Cards& cards) {
  const Cards sorted = Sorted(cards);
  Card grouped = 0;
  // The count leaves out the group's first card: 1 means a pair, 2 three of a kind.
  switch (GetMaxSameCount(sorted, grouped)) {
    case 0:
      return TypeOfSingles(sorted);
    case 1:
      return IsTwopairs(sorted, grouped) ? TwoPair : OnePair;
    case 2:
      return IsFullhouse(sorted, grouped) ? FullHouse : ThreeOfAKind;
    default:
      return FourOfAKind;
  }
}

int GetTypeTimes(const Cards& cards, const Cards& wilds) {
  const int wildCount = GetTingYongCount(cards, wilds);
  if (wildCount == 0) return static_cast<int>(GetTypeTimes(cards));
  Cards sorted = cards;
  SortHaveTingYongPukers(sorted, wilds);
  const Cards naturals = GetNoTingYongPukers(sorted, wildCount);
  // Of five cards at most one is natural here: a king gives a wild royal flush, a 7 five of a
  // kind, and no natural card the royal flush.
  if (wildCount >= kHandSize - 1) return FitsARoyalFlush(naturals) ? WildCode(RoyalFlush) : kFiveOfAKind;

  const int longestRun = MaxSamePokerNumCount(naturals);
  const int ofAKind = CodeOfAKind(naturals, wildCount + std::max(longestRun, 1));
  if (longestRun != 1) return ofAKind;

  const bool straight = FitsAStraight(naturals);
  const bool flush = IsFlush(naturals);
  if (straight && flush) return WildCode(FitsARoyalFlush(naturals) ? RoyalFlush : StraightFlush);
  // Two wilds with 2, 5, 9 of one suit make three of a kind (23) or a flush (25); the larger code
  // wins.
  return std::max(ofAKind, WildCode(flush ? Flush : (straight ? Straight : HightCard)));
}

bool IsFullhouse(const Cards& cards, Card valueCard) {
  const Cards rest = RemoveAtPoker(cards, {valueCard});
  return std::ssize(cards) == kHandSize && rest.size() == 2 && PokerNumEquel(rest[0], rest[1]);
}

bool IsTwopairs(const Cards& cards, Card valueCard) {
  const Cards paired = GetHaveSamePukers(Sorted(cards));
  return std::any_of(paired.begin(), paired.end(), [&](Card card) { return !PokerNumEquel(card, valueCard); });
}

bool IsStraight(const Cards& cards, Card& top) {
  const auto follows = [&](int place) { return PokerNum(cards[place]) == PokerNum(cards[place - 1]) + 1; };
  if (std::ssize(cards) < kHandSize || !follows(2) || !follows(3) || !follows(4)) return false;
  const Card last = cards[kHandSize - 1];
  // 1, 10, 11, 12, 13 breaks only at its first step, and the ace becomes the top. In 1-2-3-4-5
  // every step holds and the 5 is the top, so it never counts as royal.
  const bool aceAfterKing = PokerNum(cards.front()) == kLowAce && PokerNum(last) == kKing;
  if (!follows(1) && !aceAfterKing) return false;
  top = aceAfterKing ? cards.front() : last;
  return true;
}

}  // namespace casino::ClientServerCodes::PokerTools
