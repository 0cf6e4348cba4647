// Spreading work over the processor's cores.
#pragma once

#include <cstddef>
#include <functional>

namespace baker {

unsigned CoreCount();

/// Calls `work` for each index below `count`. Once all calls have ended, the first failure is thrown again.
void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace baker
