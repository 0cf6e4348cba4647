// What kind of hand some cards make, with or without wild cards.
#pragma once

#include <string_view>

#include "casino/poker/card_lists.h"

namespace casino::ClientServerCodes::PokerTools {

/// A hand that wild cards complete has this code plus its type.
inline constexpr int kWildHand = 20;
inline constexpr int kFiveOfAKind = 10;

/// "" for a number that is no type.
std::string_view StringValue(PokerCombineType type);

/// Only an ace given as 1 makes A-2-3-4-5 or a royal flush here; as 14 it merely follows the king.
PokerCombineType GetTypeTimes(const Cards& cards);
/// The type's own number when none of the cards is wild; otherwise kWildHand plus the type, or kFiveOfAKind.
int GetTypeTimes(const Cards& cards, const Cards& wilds);

/// Whether five cards, less those of the value of `valueCard`, are a pair.
bool IsFullhouse(const Cards& cards, Card valueCard);
/// Whether there is a pair besides the cards of the value of `valueCard`.
bool IsTwopairs(const Cards& cards, Card valueCard);
/// For five sorted cards. An ace given as 1 may also follow the king, and is then the `top` card.
bool IsStraight(const Cards& cards, Card& top);

}  // namespace casino::ClientServerCodes::PokerTools
