// A card's progress in figures, as "3/5".
#pragma once

#include "platform/ui/graphics/text.h"

namespace rooms {

/// When the figures change, the text's node plays its clip, if it has one.
void ShowTally(const Handle<Text>& text, int count, int goal);

}  // namespace rooms
