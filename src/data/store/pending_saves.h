// Saves that wait for the next scheduler tick, so that all changes of a frame cost one. They are listed here, rather
// than only in the scheduler, so that they can be run when there may be no next tick: at exit and on losing the focus.
#pragma once

#include <string_view>

#include "core/callback.h"

namespace PendingSaves {

/// Runs `save` at the next tick. While a save is pending under `key`, a further request takes its place.
void Request(std::string_view key, Callback<> save);
void Cancel(std::string_view key);
/// Runs every pending save now, and those that they request in turn.
void Flush();

}  // namespace PendingSaves
