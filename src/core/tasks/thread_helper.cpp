#include "core/tasks/thread_helper.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <thread>
#include <utility>
#include <vector>

namespace ThreadHelper {
namespace {

/// Workers mostly wait on the network or the disk, so the limit does not follow the number of cores.
constexpr int kDefaultMaxThreads = 32;

class Pool {
 public:
  void Add(std::packaged_task<void()> task) {
    const std::scoped_lock lock(mutex_);
    queue_.push_back(std::move(task));
    Dispatch();
  }

  void SetLimit(int limit) {
    const std::scoped_lock lock(mutex_);
    limit_ = std::max(limit, 1);
    Dispatch();
  }

 private:
  void Dispatch() {
    while (workers_.size() < std::min(limit_, busy_ + queue_.size())) {
      workers_.emplace_back([this](std::stop_token stop) { Work(stop); });
    }
    changed_.notify_all();
  }

  void Work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (changed_.wait(lock, stop, [this] { return !queue_.empty() && busy_ < limit_; })) {
      auto task = std::move(queue_.front());
      queue_.pop_front();
      ++busy_;
      lock.unlock();
      task();
      task = {};
      lock.lock();
      --busy_;
    }
  }

  std::mutex mutex_;
  std::condition_variable_any changed_;
  std::deque<std::packaged_task<void()>> queue_;
  std::size_t limit_ = kDefaultMaxThreads;
  std::size_t busy_ = 0;
  std::vector<std::jthread> workers_;  ///< Last, so that they are joined before the rest is destroyed.
};

Pool& ThePool() {
  static Pool pool;
  return pool;
}

}  // namespace

std::shared_future<void> Spawn(std::function<void()> action) {
  if (!action) return {};
  // The handle shares the task's state. Moving the action out frees its captures even if the handle is kept.
  std::packaged_task<void()> task([action = std::move(action)]() mutable { std::exchange(action, nullptr)(); });
  std::shared_future<void> done = task.get_future();
  ThePool().Add(std::move(task));
  return done;
}

std::shared_future<void> Delay(int millisecondsTimeout) {
  const auto due = std::chrono::steady_clock::now() + std::chrono::milliseconds(millisecondsTimeout);
  return Spawn([due] { std::this_thread::sleep_until(due); });
}

void SetMaxThreads(int count) { ThePool().SetLimit(count); }

}  // namespace ThreadHelper
