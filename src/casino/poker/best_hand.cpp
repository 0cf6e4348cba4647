/*
 * Picks the best five-card poker hand out of a larger set and ranks hands against each other.
 * GetMaxCombine sorts the cards, and BestOfSorted tries the hand types on candidates from
 * IsStraight, GetFlushs and TakeGroups. ComparePokers compares types first and then cards, while
 * GetMaxCombineValue packs both into one number.
 */
#include "casino/poker/best_hand.h"

#include <algorithm>

#include "casino/poker/comparison.h"
#include "core/helpers/collections_helper.h"

namespace casino::ClientServerCodes::PokerCalculate {
namespace {

using namespace PokerExtention;
using enum PokerCombineType;
using CollectionsHelper::Combine;

constexpr std::size_t kPublicCardsForAChoice = 4;
// Five cards of 8 bits fill bits 0 to 39, so a type that starts at bit 40 outweighs them.
constexpr int kKeyTypeShift = 40;
constexpr int kKeyBitsPerCard = 8;

Cards Converted(Cards cards, Card (*convert)(Card)) {
  std::ranges::transform(cards, cards.begin(), convert);
  return cards;
}

/// The cards that make the hand, filled up to five with the highest cards of other values.
Cards WithKickers(Cards made, const Cards& sorted) {
  // Removal goes by value, so no card of a made value returns as a kicker. With pairs of aces,
  // kings and queens and a 9, the two high pairs get a queen.
  const Cards others = RemoveAtPoker(sorted, made);
  made.insert(made.end(), others.rbegin(), others.rend());
  made.resize(std::min<std::size_t>(made.size(), kHandSize));
  return made;
}

// The tests run from the best type down, so the first match is the answer; a plain straight has to
// wait until a flush is ruled out. The IsStraight called here is this namespace's own, which
// returns the cards, not the yes-or-no test in PokerExtention.
CTuple<PokerCombineType, Cards> BestOfSorted(const Cards& sorted) {
  const auto straight = IsStraight(sorted);
  if (straight && straight->isFlush) {
    // In a straight flush a low ace comes first, as 14. A-2-3-4-5 therefore ends in the 5 and
    // isn't taken for a royal flush.
    return {PokerNum(straight->cards.back()) == kAce ? RoyalFlush : StraightFlush, straight->cards};
  }

  // TakeGroups strips the groups from its argument, and the kickers still need the whole sorted
  // list.
  Cards singles = sorted;
  std::vector<Cards> groups = PokerTools::TakeGroups(singles);
  groups.resize(2);  // No hand uses more than two; one that is missing is empty.
  const std::size_t largest = groups[0].size();
  const bool hasSecond = !groups[1].empty();
  if (largest >= 4) return {FourOfAKind, WithKickers(groups[0], sorted)};
  // The second group may have three cards too: 7 7 7 4 4 4 is cut to 7 7 7 4 4.
  if (largest == 3 && hasSecond) return {FullHouse, WithKickers(Combine(groups), {})};

  int suited = 0;
  const int suit = GetMaxSameTypePokerCount(sorted, suited);
  if (suited >= kHandSize) return {Flush, WithKickers({}, GetFlushs(sorted)[suit - 1])};
  if (straight) return {Straight, straight->cards};

  const Cards hand = WithKickers(Combine(groups), sorted);
  if (largest == 3) return {ThreeOfAKind, hand};
  if (largest == 2) return {hasSecond ? TwoPair : OnePair, hand};
  return {HightCard, hand};
}

/// From the card that counts most to the one that counts least.
Cards InDecidingOrder(Cards cards, PokerCombineType type) {
  if (type == Straight || type == StraightFlush || type == RoyalFlush) {
    Cards straight = PokerTools::InPlayingOrder(cards);
    std::ranges::reverse(straight);
    // An ace that plays low goes last, but keeps the value it was given.
    return std::ranges::count(cards, kAce, PokerNum) > 0 ? Converted(straight, OneToAce) : straight;
  }
  // TakeGroups leaves the single cards in ascending order, hence the reversed append: 3 3 5 9 13
  // becomes 3 3 13 9 5.
  Cards ordered = Combine(PokerTools::TakeGroups(cards));
  ordered.insert(ordered.end(), cards.rbegin(), cards.rend());
  return ordered;
}

}  // namespace

int ComparePokers(const Cards& a, const Cards& b, const Cards& publicCards) {
  PokerCombineType typeA{}, typeB{};
  const Cards bestA = GetMaxCombine(a, publicCards, typeA);
  const Cards bestB = GetMaxCombine(b, publicCards, typeB);
  if (typeA != typeB) return typeA > typeB ? 1 : -1;
  return PokerTools::CompareTimeSame(bestA, bestB, typeA);
}

Cards GetMaxCombine(const Cards& hand, const Cards& publicCards, PokerCombineType& type) {
  Cards all = Combine(std::array{hand, publicCards});
  if (publicCards.size() >= kPublicCardsForAChoice) return GetMaxCombineForManyPokers(all, type);
  type = PokerTools::GetTypeTimes(all);
  return all;
}

CTuple<PokerCombineType, Cards> GetMaxCombine(const Cards& cards) { return BestOfSorted(Sorted(cards)); }

Cards GetMaxCombineForManyPokers(const Cards& cards, PokerCombineType& type) {
  const auto best = GetMaxCombine(cards);
  type = best.A;
  return best.B;
}

// Takes at most five cards, since a sixth would push bits into the type. A pair of aces with 13, 9
// and 5 gives the bytes 14 14 13 9 5 below type 1.
std::int64_t GetMaxCombineValue(const Cards& cards, PokerCombineType type) {
  std::uint64_t values = 0;
  for (const Card card : InDecidingOrder(cards, type)) values = (values << kKeyBitsPerCard) + PokerNum(card);
  return static_cast<std::int64_t>((static_cast<std::uint64_t>(type) << kKeyTypeShift) + values);
}

std::optional<FoundStraight> GetMaxStraightPokers(const Cards& cards) {
  int suited = 0;
  const int longestSuit = GetMaxSameTypePokerCount(cards, suited);
  // If a suit has five cards or more, its card stands for each value it holds, so that a straight
  // flush isn't missed. Suit 0 matches no card, which leaves the first of each value.
  const int wantedSuit = suited >= kHandSize ? longestSuit : 0;

  Cards oneOfEach;
  const auto byValue = CollectionsHelper::Gather(Sorted(cards), [](int, Card card) { return PokerNum(card); });
  for (const auto& [value, same] : byValue) oneOfEach.push_back(GetAddPokerFormSamePoker(same, 0, wantedSuit));

  std::optional<FoundStraight> best;
  for (auto first = oneOfEach.begin(); oneOfEach.end() - first >= kHandSize; ++first) {
    const Cards candidate(first, first + kHandSize);
    // The values differ and ascend, so a span of four means there is no gap: 3 4 5 6 7 passes, and
    // 3 4 5 6 9 does not.
    if (PokerNum(candidate.back()) - PokerNum(candidate.front()) != kHandSize - 1) continue;
    const bool isFlush = IsFlush(candidate);
    // The window moves upward, so a later find is higher. It replaces the best one unless that
    // would trade a straight flush for a plain straight.
    if (!best || isFlush || !best->isFlush) best = {candidate, isFlush};
  }
  return best;
}

std::optional<FoundStraight> IsStraight(const Cards& cards) {
  auto acesHigh = GetMaxStraightPokers(cards);
  if (acesHigh && acesHigh->isFlush) return acesHigh;
  // The second pass counts aces low. With 14 2 3 4 5 in one suit and a 6 in another, the first
  // pass finds the plain 2 to 6, and this one finds the better straight flush.
  const auto acesLow = GetMaxStraightPokers(Converted(cards, AceToOne));
  if (acesLow && acesLow->isFlush) return FoundStraight{Converted(acesLow->cards, OneToAce), true};
  return acesHigh ? acesHigh : acesLow;
}

int GetMaxSameTypePokerCount(const Cards& cards, int& count) {
  const auto suits = GetFlushs(cards);
  const auto longest = std::ranges::max_element(suits, {}, std::ranges::size);
  count = static_cast<int>(longest->size());
  return static_cast<int>(longest - suits.begin()) + 1;
}

std::array<Cards, kSuitCount> GetFlushs(const Cards& cards) {
  std::array<Cards, kSuitCount> suits;
  for (const Card card : cards) {
    if (const int suit = PokerSuit(card); suit >= 1 && suit <= kSuitCount) suits[suit - 1].push_back(card);
  }
  return suits;
}

Card GetAddPokerFormSamePoker(const Cards& sameValue, Card nextCard, int suit) {
  if (sameValue.empty()) return nextCard;
  const auto found = std::ranges::find(sameValue, suit, PokerSuit);
  return found != sameValue.end() ? *found : sameValue.front();
}

}  // namespace casino::ClientServerCodes::PokerCalculate
