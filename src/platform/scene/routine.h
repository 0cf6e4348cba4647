// Work that is spread over frames, written as a coroutine and started with Component::StartRoutine():
//
//   Routine Lamp::Blink() {
//     co_await Wait::Seconds(0.5f);
//     co_await FadeOut();  // another routine, run to its end
//   }
//
// A routine outlives the call that made it, so it takes its arguments by value and is never a capturing lambda.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

/// What a routine waits for. Every wait lasts at least until the next frame.
struct Wait {
  static Wait NextFrame() { return {}; }
  static Wait Seconds(float scaledSeconds);
  static Wait RealSeconds(float seconds);
  static Wait Until(std::function<bool()> condition) { return {std::move(condition)}; }

  std::function<bool()> isOver;
};

class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    std::suspend_always await_transform(Wait next) {
      wait = std::move(next);
      return {};
    }
    std::suspend_always await_transform(Routine next) {
      inner = std::make_unique<Routine>(std::move(next));
      return {};
    }

    Wait wait;
    std::unique_ptr<Routine> inner;
    std::exception_ptr failure;
  };

  Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, nullptr)) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine();

  /// Goes on if the wait is over. Answers whether there is more to do, and passes on what the routine throws.
  bool Step();

 private:
  explicit Routine(std::coroutine_handle<promise_type> coroutine) : coroutine_(coroutine) {}

  std::coroutine_handle<promise_type> coroutine_;
};
