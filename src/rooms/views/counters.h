// A card's progress towards its goal, in figures and on a gauge.
#pragma once

#include <string>

#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/text.h"

namespace rooms {

/// Such as "3/7".
std::string OutOf(int count, int goal);

/// When the figures change, the text's node plays its clip, if it has one.
void ShowTally(const Handle<Text>& text, int count, int goal);

/// Fills or drains the gauge to that share of the goal.
void MoveGauge(const Handle<Image>& gauge, int count, int goal, float seconds);

}  // namespace rooms
