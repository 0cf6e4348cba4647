/*
 * Hands out the hooks kept in run state, shared between callers.
 */
#include "round_screen/play_hooks.h"

#include "core/run_state.h"

PlayHooks& PlayHooks::I() { return RunState<PlayHooks>(); }
