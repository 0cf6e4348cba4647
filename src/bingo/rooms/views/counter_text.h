// How a room's counters are written.
#pragma once

#include <string>

namespace rooms {

/// Such as "3/7".
inline std::string OutOf(int count, int goal) { return std::to_string(count) + '/' + std::to_string(goal); }

}  // namespace rooms
