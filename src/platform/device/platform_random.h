// The platform's own random source, for draws that must not disturb the sequence of the game's rules.
#pragma once

#include <cstdint>

/// Main thread only. Seeded by the system unless Seed() is called.
namespace PlatformRandom {

void Seed(std::uint32_t seed);
/// From `min` up to but not including `max`; `min` when the range is empty.
int Int(int min, int max);
float Float(float min = 0, float max = 1);

}  // namespace PlatformRandom
