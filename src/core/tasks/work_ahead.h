// Makes something for each of a list of keys on a thread of its own, one at a time and in order, before the thread that
// owns it needs them. The owner takes what is made as it goes, and makes a key it needs at once itself.
#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <thread>
#include <utility>
#include <vector>

template <class Key, class Made>
class WorkAhead {
 public:
  /// `make` runs on the thread. What it throws makes nothing for that key, which the owner then makes when it needs it.
  WorkAhead(std::span<const Key> keys, std::function<Made(const Key&)> make)
      : waiting_(keys.begin(), keys.end()),
        make_(std::move(make)),
        thread_([this](std::stop_token stop) { Run(stop); }) {}

  WorkAhead(const WorkAhead&) = delete;
  WorkAhead& operator=(const WorkAhead&) = delete;
  /// Waits only for the key in hand.
  ~WorkAhead() = default;

  /// What is made since the last call, in the order it was made.
  std::vector<Made> Take() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(made_, {});
  }

  /// Whether every key is made, or withdrawn, and taken.
  bool IsDone() {
    const std::scoped_lock lock(mutex_);
    return waiting_.empty() && !making_ && made_.empty();
  }

  /// Keeps these keys from being made here, since the owner makes them now. One that is being made already is not
  /// waited for, which could take long on a busy machine: it comes with a later Take().
  void Withdraw(std::span<const Key> keys) {
    const std::scoped_lock lock(mutex_);
    std::erase_if(waiting_, [&](const Key& key) { return std::ranges::find(keys, key) != keys.end(); });
  }

 private:
  void Run(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (!stop.stop_requested() && !waiting_.empty()) {
      const Key key = waiting_.front();
      waiting_.pop_front();
      making_ = true;
      lock.unlock();
      std::optional<Made> made;
      try {
        made = make_(key);
      } catch (...) {
        // The owner makes it, if it is needed.
      }
      lock.lock();
      if (made) made_.push_back(*std::move(made));
      making_ = false;
    }
  }

  std::mutex mutex_;
  std::deque<Key> waiting_;
  bool making_ = false;
  std::vector<Made> made_;
  std::function<Made(const Key&)> make_;
  /// Last, so that it stops before what it uses goes.
  std::jthread thread_;
};
