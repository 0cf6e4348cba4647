// Playing cards and the kinds of poker hand. A card is one byte: its value times ten, plus its suit from 1 to 4. Values
// run from 2 to 14 (the ace); 1 is an ace counted low, and 15 and 16 exist only as wild cards.
#pragma once

#include <cstdint>
#include <vector>

namespace casino::ClientServerCodes {

using Card = std::uint8_t;
using Cards = std::vector<Card>;

inline constexpr int kLowAce = 1;
inline constexpr int kTwo = 2;
inline constexpr int kTen = 10;
inline constexpr int kKing = 13;
inline constexpr int kAce = 14;
inline constexpr int kSuitCount = 4;
inline constexpr int kHandSize = 5;

enum class PokerCardValue { None, One, Two, Three, Four, Five, Six, Seven, Eight, Nine, Ten, Jack, Queen, King, Ace };
enum class PokerCardSuit { None = -1, Spades, Hearts, Clubs, Diamonds };

/// From worst to best.
enum class PokerCombineType {
  HightCard,
  OnePair,
  TwoPair,
  ThreeOfAKind,
  Straight,
  Flush,
  FullHouse,
  FourOfAKind,
  StraightFlush,
  RoyalFlush,
};

namespace PokerExtention {

inline constexpr int kValueStep = 10;

constexpr Card MakeCard(int value, int suit) { return static_cast<Card>(value * kValueStep + suit); }
constexpr int PokerNum(Card card) { return card / kValueStep; }
constexpr int PokerSuit(Card card) { return card % kValueStep; }
constexpr Card AceToOne(Card card) { return PokerNum(card) == kAce ? MakeCard(kLowAce, PokerSuit(card)) : card; }
constexpr Card OneToAce(Card card) { return PokerNum(card) == kLowAce ? MakeCard(kAce, PokerSuit(card)) : card; }
constexpr bool PokerSuitEquel(Card a, Card b) { return PokerSuit(a) == PokerSuit(b); }
/// The card `wild`, unless it is 0, matches every other.
constexpr bool PokerNumEquel(Card a, Card b, Card wild = 0) {
  return (wild != 0 && (a == wild || b == wild)) || PokerNum(a) == PokerNum(b);
}

/// Ascending by value, then by suit.
Cards Sorted(Cards cards);
/// The cards whose values do not occur in `removes`.
Cards RemoveAtPoker(Cards cards, const Cards& removes);
/// The most cards that share one value.
int MaxSamePokerNumCount(const Cards& cards);
bool IsFlush(const Cards& cards);
/// Whether any number of cards have consecutive values. An ace may also go before a 2.
bool IsStraight(const Cards& cards);

}  // namespace PokerExtention

}  // namespace casino::ClientServerCodes
