/*
 * Draws from one Mersenne Twister held in the run's state, so whole and fractional draws advance
 * the same sequence.
 */
#include "platform/device/platform_random.h"

#include <random>

#include "core/run_state.h"

namespace {

struct Source {
  std::mt19937 generator{std::random_device{}()};
};

std::mt19937& Generator() { return RunState<Source>().generator; }

}  // namespace

void PlatformRandom::Seed(std::uint32_t seed) { Generator().seed(seed); }

int PlatformRandom::Int(int min, int max) {
  // The distribution includes both ends, so 0 and 3 draw 0, 1 or 2.
  return min < max ? std::uniform_int_distribution(min, max - 1)(Generator()) : min;
}

float PlatformRandom::Float(float min, float max) {
  return min + (max - min) * std::uniform_real_distribution<float>()(Generator());
}
