/*
 * Hands out the settings object held in the run state, and draws random delays.
 */
#include "framework/config/app_configs.h"

#include "core/helpers/random_helper.h"
#include "core/run_state.h"

AppConfigs& AppConfigs::I() { return RunState<AppConfigs>(); }

float AppConfigs::NetDealy() {
  constexpr float kLongestSeconds = 5;
  return RandomHelper::Random(0.f, kLongestSeconds);
}
