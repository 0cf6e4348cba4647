#include "bingo/play/play_hooks.h"

#include "core/run_state.h"

PlayHooks& PlayHooks::I() { return RunState<PlayHooks>(); }
