/*
 * Runs callables with their failures caught, and loops over integer ranges given by their ends. An
 * exception goes to the handler passed with the call, or else to the handlers added to a shared
 * list. Functions that fail, or are empty, answer a default value instead.
 */
#include "core/helpers/fun_helper.h"

#include <gmock/gmock.h>

#include "core/run_state.h"

namespace {

using namespace FunHelper;
using testing::ElementsAre;

TEST(FunHelper, AnExceptionGoesToTheHandlerOrElseTheSink) {
  std::vector<std::string> seen;
  const auto note = [&](std::string who) {
    // The handler refers to seen, a local of the test, so it must not be called once the test has
    // returned.
    return [&, who](const std::exception& e) { seen.push_back(who + e.what()); };
  };
  ExceptionHander() += note("first ");
  ExceptionHander() += note("second ");
  const Callback<std::string> fail = [](const std::string& text) { throw std::runtime_error(text); };

  SafeInvoke(fail, "a");
  SafeInvoke(fail, "b", note("own "));
  SafeInvoke(fail, "c", Ignore());
  // What is thrown here is not a std::exception, so the handler is given one with a fixed text in
  // its place.
  SafeInvoke([] { throw 1; }, note("own "));
  SafeInvoke(Callback<int>(), 1);
  EXPECT_THAT(seen, ElementsAre("first a", "second a", "own b", "own unknown exception"));
  // A handler's own exception is not caught and reaches the caller.
  EXPECT_THROW(SafeInvoke(fail, "d", [](const std::exception&) { throw 2; }), int);
  EndRun();
}

TEST(FunHelper, FunctionsAnswerTheirDefault) {
  const auto half = [](int n) { return n % 2 == 0 ? n / 2 : throw std::domain_error("odd"); };
  EXPECT_EQ(SafeInvoke(half, 8, -1), 4);
  EXPECT_EQ(SafeInvoke(half, 7, -1), -1);
  EXPECT_EQ(SafeInvoke(half, 7, -1, Ignore()), -1);
  EXPECT_EQ(SafeInvoke(half, 7, Ignore()), 0);
  EXPECT_EQ(SafeInvoke(std::function<int()>(), 5), 5);
  // With no function to call, Try answers a zero value and SafeInvoke the given default; Try uses
  // its default when the call throws.
  EXPECT_EQ(Try(std::function<int()>(), 5), 0);
  EXPECT_EQ(Try([&] { return half(1); }, 5), 5);
}

TEST(FunHelper, RangesIncludeBothEndsInEitherDirection) {
  std::vector<int> seen;
  const auto visit = [&](int i) { seen.push_back(i); };
  Do(3, 1, visit);
  Do(5, 5, visit);
  // The step of 4 is taken towards the second bound: 10, 6, 2, and the next would pass 0.
  Do(10, 0, 4, visit);
  Do(0, 1, 1, 0, [&](int i, int j) { visit(i * 10 + j); });
  EXPECT_THAT(seen, ElementsAre(3, 2, 1, 5, 10, 6, 2, 1, 0, 11, 10));

  EXPECT_TRUE(Do(1, 4, [](int i) { return i < 5; }));
  // The visitor's answers are combined, and 2 + 2 fails the test, so the whole is false.
  EXPECT_FALSE(Do(1, 2, 1, 2, [](int i, int j) { return i + j < 4; }));
  EXPECT_THAT(Do([](int i) { return i * i; }, 3), ElementsAre(0, 1, 4));
  // A single count runs from 0, so this is 100 + 0 + 1 + 2 + 3.
  EXPECT_EQ(Do(std::plus(), 4, 100), 106);
  EXPECT_EQ(Do(4, 2, std::multiplies(), 1), 24);
}

}  // namespace
