/*
 * Checks when two callbacks are equal, that a bound or guarded one falls silent once its owner is
 * gone, and that one may clear itself during its own call.
 */
#include "core/callback.h"

#include <gtest/gtest.h>

namespace {

struct Counter : Tracked {
  void Add(int amount) { total += amount; }
  void Subtract(int amount) { total -= amount; }
  int total = 0;
};

TEST(Callback, IsEqualForTheSameObjectAndMethodOnly) {
  Counter a, b;
  EXPECT_EQ(Bind(&a, &Counter::Add), Bind(&a, &Counter::Add));
  EXPECT_NE(Bind(&a, &Counter::Add), Bind(&b, &Counter::Add));
  EXPECT_NE(Bind(&a, &Counter::Add), Bind(&a, &Counter::Subtract));

  const auto lambda = [](int) {};
  const Callback<int> original = lambda;
  EXPECT_EQ(original, Callback<int>(original));
  // A lambda has no equality of its own, so copies of one callback are equal, while wrapping the
  // same lambda twice gives two different ones.
  EXPECT_NE(original, Callback<int>(lambda));
}

TEST(Callback, DoesNothingOnceItsOwnerIsGone) {
  auto owner = std::make_unique<Counter>();
  const Handle<Counter> handle = owner.get();
  int calls = 0;
  const Callback<> guarded = Guard(handle, [&] { ++calls; });
  const Callback<int> bound = Bind(owner.get(), &Counter::Add);
  guarded();
  bound(3);
  EXPECT_EQ(handle->total, 3);

  owner.reset();
  guarded();
  bound(3);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(handle);
  EXPECT_THROW(handle->Add(1), DeadHandleError);
}

TEST(Callback, MayClearItselfWhileRunning) {
  std::string seen;
  Callback<> callback;
  callback = [&, text = std::string(100, 'x')] {
    // The captured text is read after the callback has been cleared, so the running function must
    // be kept alive until it returns.
    callback = nullptr;
    seen = text;
  };
  callback();
  EXPECT_EQ(seen.size(), 100u);
}

}  // namespace
