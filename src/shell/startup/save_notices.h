// Tells the player, in the overlay's message dialog, when their progress could not be kept and when saving works again.
#pragma once

#include "data/store/store_hooks.h"

namespace SaveNotices {

/// Shows the notice once the level map or the bet screen is up with nothing over it, so that no round or dialog is
/// interrupted. Saving that works again before the player heard of its failing is not mentioned at all.
void Tell(SaveNotice notice);

}  // namespace SaveNotices
