// Callables that can be compared, which is how scheduled work and listeners are cancelled, and that can be tied to an
// owner, which is how they stay safe after that owner has gone.
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "core/lifetime.h"

/// What a bound callback calls: an object and one of its methods, or a plain function.
struct CallTarget {
  const void* object = nullptr;
  std::array<std::byte, 2 * sizeof(void*)> function{};

  template <class Function>
  static CallTarget Of(const void* object, Function function) {
    static_assert(sizeof function <= sizeof CallTarget::function);
    CallTarget target{object};
    std::memcpy(target.function.data(), &function, sizeof function);
    return target;
  }

  bool operator==(const CallTarget&) const = default;
};

/// A procedure taking `Args`. Copies of one callback are equal, and so are two that Bind() made of the same object and
/// method, or that were made of the same plain function. Calling an empty callback does nothing.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}
  Callback(void (*function)(Args...)) {
    if (function) *this = Callback(function, CallTarget::Of(nullptr, function));
  }
  template <class Function>
  requires(!std::same_as<Function, Callback> && std::invocable<Function&, Args...>) Callback(Function function)
      : Callback(std::move(function), CallTarget{}) {}
  Callback(std::function<void(Args...)> function, const CallTarget& target)
      : body_(function ? std::make_shared<const Body>(Body{std::move(function), target}) : nullptr) {}

  explicit operator bool() const { return body_ != nullptr; }

  void operator()(Args... args) const {
    // The copy keeps the function alive should it replace or clear the very callback being called.
    if (const auto body = body_) body->function(std::forward<Args>(args)...);
  }

  bool operator==(const Callback& other) const {
    if (body_ == other.body_) return true;
    return body_ && other.body_ && body_->target != CallTarget{} && body_->target == other.body_->target;
  }

 private:
  struct Body {
    std::function<void(Args...)> function;
    CallTarget target;
  };

  std::shared_ptr<const Body> body_;
};

/// A function that runs only while its owner lives.
template <class Function>
struct Guarded {
  Handle<const Tracked> owner;
  Function function;

  template <class... Args, class = std::invoke_result_t<Function&, Args...>>
  void operator()(Args&&... args) {
    if (owner) function(std::forward<Args>(args)...);
  }
};

/// Wraps `function` so that it does nothing once `owner` is gone.
template <class Function>
Guarded<Function> Guard(Handle<const Tracked> owner, Function function) {
  return {std::move(owner), std::move(function)};
}

/// A comparable callback for a method. When the object is Tracked, the callback is guarded by it as well.
template <class Object, class Class, class Result, class... Args>
Callback<Args...> Bind(Object* object, Result (Class::*method)(Args...)) {
  Class* const self = object;
  const CallTarget target = CallTarget::Of(self, method);
  const auto call = [self, method](Args... args) { (self->*method)(std::forward<Args>(args)...); };
  if constexpr (std::derived_from<Object, Tracked>) {
    return {Guard(object, call), target};
  } else {
    return {call, target};
  }
}
