/*
 * Sorts, filters and tests lists of cards. Plain byte order is by value and then by suit, because
 * the value is the tens part of a card. Sorted and RemoveAtPoker work on copies, so the caller's
 * list stays as it was.
 */
#include "casino/poker/cards.h"

#include <algorithm>

namespace casino::ClientServerCodes::PokerExtention {

Cards Sorted(Cards cards) {
  std::sort(cards.begin(), cards.end());
  return cards;
}

Cards RemoveAtPoker(Cards cards, const Cards& removes) {
  std::erase_if(cards, [&](Card card) { return std::ranges::count(removes, PokerNum(card), PokerNum) > 0; });
  return cards;
}

int MaxSamePokerNumCount(const Cards& cards) {
  std::ptrdiff_t most = 0;
  for (const Card card : cards) most = std::max(most, std::ranges::count(cards, PokerNum(card), PokerNum));
  return static_cast<int>(most);
}

bool IsFlush(const Cards& cards) {
  // An empty list counts as a flush, and front() isn't reached for it.
  return std::all_of(cards.begin(), cards.end(), [&](Card card) { return PokerSuitEquel(card, cards.front()); });
}

bool IsStraight(const Cards& cards) {
  const Cards sorted = Sorted(cards);
  const auto gap = std::ranges::adjacent_find(
      sorted, [](int a, int b) { return a + 1 != b; }, PokerNum);
  if (gap == sorted.end()) return true;
  // The one gap allowed is before a final ace: in 2 3 4 5 14 it begins at the 5, two places from
  // the end, and the list starts with a 2.
  return gap + 2 == sorted.end() && PokerNum(sorted.back()) == kAce && PokerNum(sorted.front()) == kTwo;
}

}  // namespace casino::ClientServerCodes::PokerExtention
