/*
 * Shares the indices out through one atomic counter, so a worker that finishes early takes the
 * next one.
 */
#include "baker/support/parallel.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace baker {

unsigned CoreCount() { return std::max(1u, std::thread::hardware_concurrency()); }

void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work) {
  std::atomic<std::size_t> next = 0;
  const auto takeWork = [&] {
    for (std::size_t index = next++; index < count; index = next++) work(index);
  };
  std::vector<std::future<void>> workers(std::min<std::size_t>(count, CoreCount()));
  for (auto& worker : workers) worker = std::async(std::launch::async, takeWork);
  // When get() throws, the remaining futures still wait for their threads in their destructors,
  // before `next` goes away.
  for (auto& worker : workers) worker.get();
}

}  // namespace baker
