// The function of a repeating item of the scheduler.
#pragma once

#include <optional>
#include <type_traits>

#include "core/callback.h"

/// Takes the seconds since the item was added and the number of the call (from 1), and answers whether to go on.
///
/// `{this, &Class::Tick}` makes one that equals every other made of the same object and method, and that is guarded by
/// a Tracked object. A lambda may leave both parameters out.
class LoopFunction {
 public:
  LoopFunction() = default;
  LoopFunction(std::nullptr_t) {}

  template <class Function>
  requires std::is_invocable_r_v<bool, Function&, float, int> LoopFunction(Function function)
      : call_([function](float elapsed, int count, Answer& answer) mutable { answer = function(elapsed, count); }) {}

  template <class Function>
  requires std::is_invocable_r_v<bool, Function&> LoopFunction(Function function)
      : call_([function](float, int, Answer& answer) mutable { answer = function(); }) {}

  template <class Object, class Class>
  LoopFunction(Object* object, bool (Class::*method)(float, int)) {
    Class* const self = object;
    const auto call = [self, method](float elapsed, int count, Answer& answer) {
      answer = (self->*method)(elapsed, count);
    };
    if constexpr (std::derived_from<Object, Tracked>) {
      call_ = {Guard(object, call), CallTarget::Of(self, method)};
    } else {
      call_ = {call, CallTarget::Of(self, method)};
    }
  }

  explicit operator bool() const { return static_cast<bool>(call_); }
  bool operator==(const LoopFunction&) const = default;

  /// The function's answer, or nothing when its object is gone.
  std::optional<bool> operator()(float elapsed, int count) const {
    Answer answer;
    call_(elapsed, count, answer);
    return answer;
  }

 private:
  using Answer = std::optional<bool>;

  Callback<float, int, Answer&> call_;
};
