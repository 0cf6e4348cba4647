/*
 * Checks the poker evaluator against figures that can be worked out without it: how many hands
 * each type has, the order of their keys, and the best of seven cards found by trying every five.
 * Fixed cases then settle aces, a flop, wild cards and groups. A card is its rank times ten plus
 * its suit, so 132 is a king; an ace has rank 14, or 1 when written low.
 */
#include <map>

#include <gmock/gmock.h>

#include "casino/poker/best_hand.h"
#include "casino/poker/comparison.h"
#include "core/helpers/random_helper.h"

namespace casino::ClientServerCodes {
namespace {

using namespace PokerCalculate;
using namespace PokerTools;
using enum PokerCombineType;
using PokerExtention::IsFlush;
using PokerExtention::PokerNum;
using testing::ElementsAre;

/// Calls `visit` with every way of choosing five of the cards.
void ForEachHand(const Cards& cards, const std::function<void(const Cards&)>& visit) {
  // One buffer serves all the hands, so a visitor that keeps a hand must copy it. Indexes only
  // rise, which yields each choice once: 21 hands from seven cards, 2,598,960 from the full deck.
  Cards hand(kHandSize);
  const std::function<void(int, std::size_t)> fill = [&](int place, std::size_t from) {
    for (std::size_t i = from; i < cards.size(); ++i) {
      hand[place] = cards[i];
      place + 1 == kHandSize ? visit(hand) : fill(place + 1, i + 1);
    }
  };
  fill(0, 0);
}

std::int64_t KeyOfBest(const Cards& cards) {
  const auto best = GetMaxCombine(cards);
  return GetMaxCombineValue(best.B, best.A);
}

TEST(Poker, EveryFiveCardHandIsTypedAndRanked) {
  struct Kind {
    Cards sample;
    int count = 0;
  };
  std::array<int, 10> asDealt{};
  std::unordered_map<int, Kind> kinds;  // Hands that differ in nothing but their suits.
  ForEachHand(CreatePokersList(), [&](const Cards& hand) {
    ++asDealt[static_cast<int>(GetTypeTimes(hand))];
    // Five ranks of four bits each follow the flush flag: 14, 13, 12, 11, 9 give 0xEDCB9, or
    // 0x1EDCB9 when suited.
    int code = IsFlush(hand);
    for (const Card card : hand) code = code * 16 + PokerNum(card);
    if (Kind& kind = kinds[code]; kind.count++ == 0) kind.sample = hand;
  });
  // With its ace as 14, A-2-3-4-5 is no straight (1020 hands, and 4 suited) and no straight flush is royal.
  EXPECT_THAT(asDealt,
              ElementsAre(1'302'540 + 1020, 1'098'240, 123'552, 54'912, 10'200 - 1020, 5108 + 4, 3744, 624, 36, 0));

  std::array<int, 10> asBest{};
  std::map<std::int64_t, Cards> ranking;
  for (const auto& [code, kind] : kinds) {
    asBest[static_cast<int>(GetMaxCombine(kind.sample).A)] += kind.count;
    ranking[KeyOfBest(kind.sample)] = kind.sample;
  }
  EXPECT_THAT(asBest, ElementsAre(1'302'540, 1'098'240, 123'552, 54'912, 10'200, 5108, 3744, 624, 36, 4));
  ASSERT_EQ(ranking.size(), 7462u);

  // Neighbours in key order must also compare card by card in that order. CompareTimeSame takes a
  // single type, so the borders between types are passed over.
  for (auto worse = ranking.begin(), better = std::next(worse); better != ranking.end(); worse = better++) {
    const auto low = GetMaxCombine(worse->second);
    const auto high = GetMaxCombine(better->second);
    if (low.A != high.A) continue;
    ASSERT_EQ(CompareTimeSame(high.B, low.B, low.A), 1) << testing::PrintToString(high.B);
  }
}

TEST(Poker, TheBestOfSevenCardsBeatsEveryOtherChoice) {
  RandomHelper::Seed(1);
  // Aces and low cards only, so that rare hands and the low straight come up often.
  const Cards deck = PokerExtention::RemoveAtPoker(CreatePokersList(), {81, 91, 101, 111, 121, 131});
  for (int deal = 0; deal < 500; ++deal) {
    const Cards seven = RandomHelper::RandomGet(deck, 7);
    std::int64_t best = 0;
    ForEachHand(seven, [&](const Cards& hand) { best = std::max(best, KeyOfBest(hand)); });
    ASSERT_EQ(KeyOfBest(seven), best) << testing::PrintToString(seven);
  }
}

TEST(Poker, AnAcePlaysAtItsOwnEndOfAStraight) {
  const Cards tenToLowAce{101, 112, 123, 134, 11};
  const Cards twoToSix{21, 32, 43, 54, 61};
  EXPECT_EQ(ComparePukers(tenToLowAce, twoToSix), 1);
  EXPECT_EQ(CompareStraight(tenToLowAce, twoToSix), 1);
  EXPECT_EQ(ComparePukers(tenToLowAce, {101, 112, 123, 134, 141}), 0);
  EXPECT_EQ(GetTypeTimes({101, 111, 121, 131, 11}), RoyalFlush);
  // Both hands make a straight flush with 21, 31, 41 and 51. The ace plays low in the first, which
  // is five-high and loses to the six-high.
  EXPECT_EQ(ComparePokers({141, 132}, {61, 133}, {21, 31, 41, 51, 94}), -1);
}

TEST(Poker, AFlopIsJudgedAsItIsDealt) {
  PokerCombineType type{};
  // This overload leaves the ace at 14, so A-2-3-4-5 is a high card here, although the one that
  // takes a single list counts it as a straight.
  GetMaxCombine({141, 22}, {33, 44, 51}, type);
  EXPECT_EQ(StringValue(type), "Hight Card");
  EXPECT_EQ(ComparePokers({41, 42}, {131, 122}, {}), 1);
  EXPECT_EQ(LinerCompare({21}, {21, 31}, true), kNotComparable);
}

TEST(Poker, WildCardsCompleteTheBestHandTheyCan) {
  // With a wild card the code is 20 plus the type's index, so 161, 21, 22, 83, 134 give three of a
  // kind as 23. Five of a rank give 10, yet a royal flush goes before them: four wilds make one
  // with 121, but not with 91.
  const std::vector<std::pair<Cards, int>> cases = {
      {{21, 22, 53, 84, 131}, 1},     {{161, 21, 52, 83, 134}, 21},    {{161, 162, 21, 82, 133}, 23},
      {{161, 21, 22, 83, 134}, 23},   {{152, 21, 32, 53, 64}, 24},     {{161, 11, 102, 113, 134}, 24},
      {{161, 21, 51, 81, 131}, 25},   {{161, 21, 22, 83, 84}, 26},     {{161, 162, 21, 22, 84}, 27},
      {{161, 162, 163, 21, 131}, 27}, {{161, 162, 163, 21, 32}, 27},   {{161, 162, 163, 11, 51}, 28},
      {{161, 162, 11, 101, 131}, 29}, {{161, 162, 163, 164, 121}, 29}, {{161, 162, 163, 164, 152}, 29},
      {{161, 162, 163, 164, 91}, 10}, {{161, 162, 21, 22, 23}, 10},
  };
  for (const auto& [cards, code] : cases)
    EXPECT_EQ(GetTypeTimes(cards, wildAndJokerPukes), code) << testing::PrintToString(cards);
}

TEST(Poker, FindsRunsAndSequences) {
  Cards cards{92, 21, 51, 23, 91, 22};
  EXPECT_THAT(GetMaxSameCountPokers(cards), ElementsAre(23, 22, 21));
  // Passing true takes the groups out of the list, leaving only 51, so this call has to follow the
  // one that looks for the longest group.
  EXPECT_THAT(GetAllSamePukers(cards, true), ElementsAre(Cards{92, 91}, Cards{23, 22, 21}));
  EXPECT_THAT(cards, ElementsAre(51));
  EXPECT_EQ(GetMaxPoker(cards, cards), -1);
  EXPECT_TRUE(PokerExtention::IsStraight({141, 22, 33, 44, 51}));
  EXPECT_FALSE(PokerExtention::IsStraight({141, 22, 33, 44, 131}));
}

}  // namespace
}  // namespace casino::ClientServerCodes
