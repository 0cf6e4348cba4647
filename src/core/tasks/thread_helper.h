// Work off the main thread, on a pool that belongs to the process.
#pragma once

#include <functional>
#include <future>

namespace ThreadHelper {

/// Starts `action` on a worker. The handle tells when it is done and passes on what it threw; it is not valid() for an
/// empty action. The pool outlasts EndRun(), so whoever starts work must wait for it before destroying what it uses.
std::shared_future<void> Spawn(std::function<void()> action);
/// Work that is done after that long.
std::shared_future<void> Delay(int millisecondsTimeout);
/// How many actions may run at once. Others wait their turn.
void SetMaxThreads(int count);

}  // namespace ThreadHelper
