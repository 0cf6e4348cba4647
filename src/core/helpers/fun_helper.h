// Calling optional callbacks without letting them fail the caller, and loops over inclusive ranges.
#pragma once

#include <concepts>
#include <cstdlib>
#include <exception>
#include <tuple>
#include <vector>

#include "core/callback.h"

using ExceptionHandler = Callback<const std::exception&>;

/// Handlers that are called one after the other, in the order in which they were added.
class ExceptionSink {
 public:
  void operator+=(ExceptionHandler handler) { handlers_.push_back(std::move(handler)); }
  void Clear() { handlers_.clear(); }
  void operator()(const std::exception& error) const;

 private:
  std::vector<ExceptionHandler> handlers_;
};

namespace FunHelper {

/// Where an exception goes when its call named no handler. It is set up on the main thread at start-up.
ExceptionSink& ExceptionHander();
/// A handler that keeps an exception away from the sink.
const ExceptionHandler& Ignore();
/// Hands `e` to `selfHander`, or to `defaultHander` when that is empty.
void DoHasException(const std::exception& e, const ExceptionHandler& defaultHander, const ExceptionHandler& selfHander);
/// For use in a catch block: hands whatever was caught to `exception`, or to the sink when that is empty.
void ReportCaught(const ExceptionHandler& exception = {});

/// False for an empty Callback, std::function or function pointer.
template <class Function>
bool IsSet(const Function& function) {
  if constexpr (!std::is_function_v<Function> && std::is_constructible_v<bool, const Function&>) {
    return static_cast<bool>(function);
  } else {
    return true;
  }
}

/// Runs a procedure, if it is set. What it throws goes to `exception`, or to the sink.
template <std::invocable Action>
requires std::is_void_v<std::invoke_result_t<Action>>
void Try(Action&& action, const ExceptionHandler& exception = {}) {
  try {
    if (IsSet(action)) action();
  } catch (...) {
    ReportCaught(exception);
  }
}

/// The same for a function: `def` answers for one that throws, the type's default for one that is empty.
template <std::invocable Function, class Result = std::decay_t<std::invoke_result_t<Function>>>
Result Try(Function&& action, std::type_identity_t<Result> def = {}, const ExceptionHandler& exception = {}) {
  if (!IsSet(action)) return {};
  Try([&] { def = action(); }, exception);
  return def;
}

namespace detail {

template <class Result>
Result Fallback() {
  return Result{};
}
template <class Result, class First, class... Rest>
Result Fallback(const First& first, const Rest&...) {
  if constexpr (std::invocable<First, const std::exception&>) {
    return Result{};
  } else {
    return first;
  }
}

inline ExceptionHandler HandlerAmong() { return {}; }
template <class First, class... Rest>
ExceptionHandler HandlerAmong(const First& first, const Rest&... rest) {
  if constexpr (std::invocable<First, const std::exception&>) {
    return first;
  } else {
    return HandlerAmong(rest...);
  }
}

/// Moves arguments from `rest` to `taken` until the action can be called. What is left are the default and the handler.
template <class Action, class... Taken, class... Rest>
requires std::invocable<Action&, Taken...>
auto Invoke(Action& action, std::tuple<Taken...> taken, Rest&&... rest) {
  using Result = std::decay_t<std::invoke_result_t<Action&, Taken...>>;
  const auto call = [&] { return std::apply(action, std::move(taken)); };
  if constexpr (std::is_void_v<Result>) {
    if (IsSet(action)) Try(call, rest...);
  } else {
    return IsSet(action) ? Try(call, Fallback<Result>(rest...), HandlerAmong(rest...)) : Fallback<Result>(rest...);
  }
}
template <class Action, class... Taken, class Next, class... Rest>
requires(!std::invocable<Action&, Taken...>) auto Invoke(Action& action, std::tuple<Taken...> taken, Next&& next,
                                                         Rest&&... rest) {
  return Invoke(action, std::tuple_cat(std::move(taken), std::forward_as_tuple(std::forward<Next>(next))),
                std::forward<Rest>(rest)...);
}

}  // namespace detail

/// SafeInvoke(action, its arguments..., [def], [handler]) calls the action if it is set. What it throws goes to the
/// handler, or to the sink. A function that is empty or throws answers `def`.
template <class Action, class... Args>
auto SafeInvoke(Action&& action, Args&&... args) {
  return detail::Invoke(action, std::tuple<>(), std::forward<Args>(args)...);
}

template <std::invocable Function>
auto Do(Function&& fun) {
  return fun();
}

/// Calls `fun(i)` for i from 0 to `times` - 1, and lists the results if there are any.
template <std::invocable<int> Function>
auto Do(Function&& fun, int times) {
  using Result = std::decay_t<std::invoke_result_t<Function, int>>;
  if constexpr (std::is_void_v<Result>) {
    for (int i = 0; i < times; ++i) fun(i);
  } else {
    std::vector<Result> results;
    for (int i = 0; i < times; ++i) results.push_back(fun(i));
    return results;
  }
}

/// Folds `fun(acc, i)` over i from 0 to `times` - 1.
template <class Value, std::invocable<Value, int> Function>
Value Do(Function&& fun, int times, Value def) {
  for (int i = 0; i < times; ++i) def = fun(std::move(def), i);
  return def;
}

/// Visits `start` and the values `step` apart from it toward `end`, up or down, `end` included. An action that answers
/// a bool is a test: the loop stops at its first false, and answers whether there was none.
template <std::invocable<int> Action>
auto Do(int start, int end, int step, Action&& action) {
  constexpr bool kIsTest = std::same_as<std::invoke_result_t<Action, int>, bool>;
  for (int i = start;; i += end > start ? step : -step) {
    if constexpr (kIsTest) {
      if (!action(i)) return false;
    } else {
      action(i);
    }
    if (std::abs(end - i) < step) break;
  }
  if constexpr (kIsTest) return true;
}

template <std::invocable<int> Action>
auto Do(int start, int end, Action&& action) {
  return Do(start, end, 1, action);
}

template <class Value, std::invocable<Value, int> Function>
Value Do(int start, int end, Function&& fun, Value def) {
  Do(start, end, [&](int i) { def = fun(std::move(def), i); });
  return def;
}

/// The whole second range for each value of the first.
template <std::invocable<int, int> Action>
auto Do(int start1, int end1, int start2, int end2, Action&& action) {
  return Do(start1, end1, [&](int i) { return Do(start2, end2, [&](int j) { return action(i, j); }); });
}

}  // namespace FunHelper
