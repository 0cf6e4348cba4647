#include "platform/scene/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "core/run_state.h"

namespace Log {
namespace {

// Not run state: workers may log at any time, and run state may only be made on the main thread.
const std::thread::id kMainThread = std::this_thread::get_id();
std::atomic<bool> echoing = true;
std::mutex queueMutex;
std::vector<LogEntry> queue;

struct Subscribers {
  Signal<const LogEntry&> onEntry;
  bool delivering = false;
};

void Echo(const LogEntry& entry) {
  std::string line = std::string(EnumName(entry.kind)) + ": " + entry.text;
  if (!entry.trace.empty()) line += " (in " + entry.trace + ')';
  std::fputs((line + '\n').c_str(), stderr);
}

std::vector<LogEntry> TakeQueue() {
  const std::scoped_lock lock(queueMutex);
  return std::exchange(queue, {});
}

}  // namespace

void Write(LogEntry entry) {
  if (echoing && entry.kind != LogKind::Info) Echo(entry);
  {
    const std::scoped_lock lock(queueMutex);
    queue.push_back(std::move(entry));
  }
  if (std::this_thread::get_id() == kMainThread) DeliverQueued();
}

void Info(std::string text) { Write({LogKind::Info, std::move(text)}); }
void Warning(std::string text) { Write({LogKind::Warning, std::move(text)}); }
void Error(std::string text) { Write({LogKind::Error, std::move(text)}); }

void Caught(std::string_view where) {
  try {
    throw;
  } catch (const std::exception& error) {
    Write({LogKind::Exception, error.what(), std::string(where)});
  } catch (...) {
    Write({LogKind::Exception, "unknown exception", std::string(where)});
  }
}

Signal<const LogEntry&>& OnEntry() { return RunState<Subscribers>().onEntry; }

void DeliverQueued() {
  // What a subscriber logs waits for the next delivery, so that it cannot feed itself for ever.
  Subscribers& subscribers = RunState<Subscribers>();
  if (std::exchange(subscribers.delivering, true)) return;
  for (const LogEntry& entry : TakeQueue()) Protect("a log subscriber", [&] { subscribers.onEntry(entry); });
  subscribers.delivering = false;
}

void SetEcho(bool echo) { echoing = echo; }

}  // namespace Log
