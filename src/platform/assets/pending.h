// A load that is put off to a later frame, so that the frame which asks for it is not held up.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

/// Knows whether the frame in which it was made has passed.
class FrameGate {
 public:
  FrameGate();
  bool IsOpen() const;

 private:
  std::int64_t frame_;
};

/// Ask IsDone() once a frame, from a routine. It is never true in the frame of the request.
template <class Value>
class Pending {
 public:
  explicit Pending(std::function<Value()> load) : load_(std::move(load)) {}

  bool IsDone() {
    if (load_ && gate_.IsOpen()) result_ = std::exchange(load_, nullptr)();
    return !load_;
  }

  /// Null until done, and when the load failed.
  const Value& Result() const { return result_; }

 private:
  FrameGate gate_;
  std::function<Value()> load_;
  Value result_{};
};
