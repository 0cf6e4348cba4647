// A figure that walks across the card, a side at a time, over the cells that have been daubed.
#pragma once

#include <functional>

#include "rooms/rules/collect_rule.h"

namespace rooms {

/// The cells that the figure stepped on because of this daub, without the one that it left. Empty when it stayed.
BingoNodes WalkOf(const NodeSelectResult& daub);
/// Where the figure stands; null until it has come onto the card.
BingoNode* WalkerCell(const BingoPanel& card);

using Footing = std::function<bool(const BingoNode&)>;
inline bool IsDaubedAndPlain(const BingoNode& cell) { return cell.IsSelect() && IsPlain(cell); }

/// The steps after `from` up to and including `to`, all on `footing`. Empty when there is no way.
BingoNodes FindRoute(const BingoNode& from, const BingoNode& to, const Footing& footing);
/// The route from the figure to the first of `targets` that it can reach.
BingoNodes RouteToFirst(const BingoPanel& card, const BingoNodes& targets, const Footing& footing);
void PlaceWalker(BingoNode& cell);
/// Moves the figure along a route as this daub's walk. False when the route is empty.
bool Walk(NodeSelectResult& daub, BingoNodes route);

enum class Heading { Up, Down };

/// Walks over daubed cells to the farthest row ahead that the figure can reach. False when it stays.
bool WalkAhead(NodeSelectResult& daub, Heading heading);

// Seeding.

/// Has `from` called, and a way from there to `to`.
void CallRoute(
    BingoNode& from, const BingoNode& to, const Footing& footing = [](const BingoNode&) { return true; });
/// Leaves one cell of every column uncalled, in `upperRow` or in the row below, so that no way crosses between the two.
void BlockRows(const BingoPanel& card, int upperRow);

}  // namespace rooms
