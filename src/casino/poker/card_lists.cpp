/*
 * Builds the deck and sorts, groups and trims lists of cards. ForEachRun compares neighbours only,
 * so its callers either sort first, as GetAllSamePukers does, or need a list in which equal values
 * already stand together. TakeGroups builds on this to put the runs in deciding order and leave
 * the single cards behind.
 */
#include "casino/poker/card_lists.h"

#include <algorithm>
#include <span>

#include "core/helpers/collections_helper.h"

namespace casino::ClientServerCodes::PokerTools {
namespace {

using namespace PokerExtention;
using CollectionsHelper::Contains;

/// Calls `visit` with each run, in list order.
void ForEachRun(const Cards& cards, auto visit) {
  const Card* const last = cards.data() + cards.size();
  for (const Card *first = cards.data(), *end = first; first != last; first = end) {
    while (end != last && PokerNumEquel(*first, *end)) ++end;
    if (end - first > 1) visit(std::span(first, end));
  }
}

}  // namespace

Cards CreatePokersList() {
  Cards deck;
  for (int value = kTwo; value <= kAce; ++value)
    CollectionsHelper::CSAddRange(deck, GetEquelPokers(MakeCard(value, 1)));
  return deck;
}

std::array<Card, kDeckSize> CreatePokerArray() {
  std::array<Card, kDeckSize> deck{};
  // Thirteen values in four suits fill the 52 places exactly, which this copy depends on.
  std::ranges::copy(CreatePokersList(), deck.begin());
  return deck;
}

Cards GetEquelPokers(Card card) {
  Cards cards;
  for (int suit = 1; suit <= kSuitCount; ++suit) cards.push_back(MakeCard(PokerNum(card), suit));
  return cards;
}

int GetMaxPoker(const Cards& cards, const Cards& excepts) {
  // The search starts at the back, so the list must be ascending for this to be the highest card.
  const auto found = std::find_if(cards.rbegin(), cards.rend(), [&](Card card) { return !Contains(excepts, card); });
  return found == cards.rend() ? -1 : *found;
}

void SortPukers(Cards& cards, const std::function<bool(Card, Card)>& shouldSwap) {
  for (auto earlier = cards.begin(); earlier != cards.end(); ++earlier) {
    for (auto later = earlier + 1; later != cards.end(); ++later) {
      // The earlier card is read anew after each exchange: with std::greater, 51 31 42 becomes 31
      // 51 42 and then 31 42 51.
      if (shouldSwap(*earlier, *later)) std::iter_swap(earlier, later);
    }
  }
}

void SortPukersNoTingYong(Cards& cards) { SortPukers(cards, std::greater()); }

void SortHaveTingYongPukers(Cards& cards, const Cards& wilds) {
  // False sorts before true, so wild cards go last whatever their value: with 21 wild, 21 143 52
  // becomes 52 143 21.
  const auto place = [&](Card card) { return std::pair(Contains(wilds, card), card); };
  SortPukers(cards, [&](Card earlier, Card later) { return place(later) < place(earlier); });
}

int GetTingYongCount(const Cards& cards, const Cards& wilds) {
  return static_cast<int>(std::ranges::count_if(cards, [&](Card card) { return Contains(wilds, card); }));
}

Cards GetNoTingYongPukers(Cards cards, int count) {
  // This drops the wild cards if SortHaveTingYongPukers has put them last and the count comes from
  // GetTingYongCount. A count below zero removes nothing, and one above the size removes all.
  cards.erase(cards.end() - std::clamp<std::ptrdiff_t>(count, 0, std::ssize(cards)), cards.end());
  return cards;
}

int GetMaxSameCount(const Cards& cards, Card& card) {
  std::span<const Card> longest;
  ForEachRun(cards, [&](std::span<const Card> run) {
    if (run.size() > longest.size()) longest = run;
  });
  card = longest.empty() ? 0 : longest.back();
  return longest.empty() ? 0 : static_cast<int>(longest.size()) - 1;
}

Cards GetHaveSamePukers(const Cards& cards) {
  Cards firsts;
  ForEachRun(cards, [&](std::span<const Card> run) { firsts.push_back(run.front()); });
  return firsts;
}

std::vector<Cards> GetAllSamePukers(Cards& cards, bool remove) {
  std::ranges::sort(cards);
  std::vector<Cards> runs;
  // Adding at the front and copying backwards puts the highest run first and, within a run, the
  // highest suit.
  ForEachRun(cards, [&](std::span<const Card> run) { runs.emplace(runs.begin(), run.rbegin(), run.rend()); });
  // One card of each run is enough, as RemoveAtPoker drops all cards of its value.
  if (remove) cards = RemoveAtPoker(cards, GetHaveSamePukers(cards));
  return runs;
}

std::vector<Cards> TakeGroups(Cards& cards) {
  std::vector<Cards> groups = GetAllSamePukers(cards, true);
  // The sort is stable, so runs of equal size stay highest first. 31 32 33 141 142 gives the three
  // 3s and then the two aces.
  std::ranges::stable_sort(groups, std::greater(), std::ranges::size);
  return groups;
}

Cards GetMaxSameCountPokers(Cards cards) {
  const std::vector<Cards> groups = TakeGroups(cards);
  return groups.empty() ? Cards() : groups.front();
}

}  // namespace casino::ClientServerCodes::PokerTools
