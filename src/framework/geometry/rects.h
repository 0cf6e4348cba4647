// Cutting one rectangle out of another, and whether two nodes overlap.
#pragma once

#include <array>
#include <vector>

#include "platform/scene/node.h"

namespace RectExtensions {

/// Bottom left, top right, top left, bottom right.
std::array<Vec2, 4> GetPoints(const Rect& rect);

/// Appends the pieces of `a` to the left of, above, to the right of and below `b`. They keep a hair's breadth from `b`
/// and do not overlap. When `a` and `b` do not overlap either, nothing is appended, not even `a`.
std::vector<Rect>& SplitByRect(const Rect& a, const Rect& b, std::vector<Rect>& target);
std::vector<Rect> SplitByRect(const Rect& a, const Rect& b);
/// The same with the largest possible pieces, which overlap at the corners.
std::vector<Rect>& MaxSplitByRect(const Rect& a, const Rect& b, std::vector<Rect>& target);
std::vector<Rect> MaxSplitByRect(const Rect& a, const Rect& b);

}  // namespace RectExtensions

namespace RectTransformExtensions {

/// For nodes with their pivots at the centre, turned in any way. False when either is not live.
bool IsIntersect(const Handle<Node>& a, const Handle<Node>& b);

}  // namespace RectTransformExtensions
