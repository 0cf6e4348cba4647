/*
 * Gives access to the one hooks object that RunState holds for the run.
 */
#include "round_engine/round/engine_hooks.h"

#include "core/run_state.h"

EngineHooks& EngineHooks::I() { return RunState<EngineHooks>(); }
