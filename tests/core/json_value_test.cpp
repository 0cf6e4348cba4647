/*
 * Checks a JSON reader, the values it builds and the text they are written back to. Nesting beyond
 * a fixed bound is cut and the rest of the text kept, while text that breaks the grammar is
 * refused. Numbers too large for a double keep their spelling. Values built in code may nest far
 * deeper than the reader's bound, and copying, comparing, writing and destroying them must still
 * work.
 */
#include "core/json/json_value.h"

#include <gtest/gtest.h>

namespace {

// The opening and closing parts are repeated separately, so an empty or mismatched close gives
// broken text on purpose.
std::string Nested(std::size_t depth, std::string_view open, std::string_view inner, std::string_view close) {
  std::string text;
  for (std::size_t level = 0; level < depth; ++level) text += open;
  text += inner;
  for (std::size_t level = 0; level < depth; ++level) text += close;
  return text;
}

TEST(JsonReader, WhatNestsPastTheBoundCostsOnlyTheEntryThatHoldsIt) {
  constexpr std::size_t kBound = JsonValue::kMostDepth;
  const std::string atBound = Nested(kBound, "[", "1", "]");
  struct Case {
    std::string text;
    std::string written;
  };
  // A container at level kBound + 1 is written as null, while a plain value inside level kBound is
  // kept. In the last case the outer object uses one level, which leaves kBound - 1 arrays, and
  // the entry "b" after the cut must still be read.
  const Case cases[] = {
      {atBound, atBound},
      {Nested(kBound + 1, "[", "1", "]"), Nested(kBound, "[", "null", "]")},
      {Nested(100'000, "[", "", "]"), Nested(kBound, "[", "null", "]")},
      {Nested(75'000, R"({"x":)", "{}", "}"), Nested(kBound, R"({"x":)", "null", "}")},
      {R"({"a":1,"deep":)" + Nested(200'000, "[", R"("text",{"k":[2]})", "]") + R"(,"b":2})",
       R"({"a":1,"deep":)" + Nested(kBound - 1, "[", "null", "]") + R"(,"b":2})"},
  };
  for (const auto& [text, written] : cases) {
    const JsonValue value = JsonValue::Parse(text);
    EXPECT_EQ(value.ToJson(), written) << text.substr(0, 80);
  }

  // What stands for the cut is no value of any kind, and no null.
  const JsonValue cut = JsonValue::Parse(R"({"deep":)" + Nested(kBound, "[", "", "]") + "}");
  // The object and kBound arrays make one level too many, so the walk down the first elements ends
  // at the mark left for the innermost array.
  const JsonValue* innermost = cut.Find("deep");
  while (innermost->IsArray()) innermost = &innermost->AsArray().front();
  EXPECT_FALSE(innermost->IsNull());
  EXPECT_THROW(innermost->AsString(), JsonError);
  EXPECT_THROW(innermost->AsObject(), JsonError);

  // Text that is not JSON is refused at any depth.
  for (const std::string& broken :
       {Nested(100'000, "[", "", ""), Nested(100'000, "[", "", "]") + "]", Nested(100'000, "[", "}", "]")}) {
    // In the third text the wrong bracket lies far below the bound, so the part that is cut away
    // still has to be checked.
    EXPECT_THROW(JsonValue::Parse(broken), JsonError) << broken.substr(0, 80);
  }
}

TEST(JsonReader, NumbersThatNoDoubleHoldsAreNumbersAndTextsStayTexts) {
  const JsonValue huge = JsonValue::Parse(R"([1e999,-1E+400,"1e999",2])");
  // A double ends near 1.8e308, so these are written back exactly as they were spelled, down to
  // the capital E and the plus sign.
  EXPECT_EQ(huge.ToJson(), R"([1e999,-1E+400,"1e999",2])");
  EXPECT_TRUE(huge.AsArray()[0].IsHugeNumber());
  // A huge number does not count as a number here, so code that is to accept one has to ask for it
  // by IsHugeNumber.
  EXPECT_FALSE(huge.AsArray()[0].IsNumber());
  EXPECT_THROW(huge.AsArray()[1].AsString(), JsonError);
  EXPECT_EQ(huge.AsArray()[2].AsString(), "1e999");

  // A text that opens as a number beyond any once was marked is a text like any other.
  const std::string marked = R"({"a":"\u0001number beyond any the game can hold: 1,\"b\":2","c":3})";
  EXPECT_EQ(JsonValue::Parse(marked).ToJson(), marked);
  EXPECT_EQ(JsonValue::Parse(marked).Find("a")->AsString(), "\x01number beyond any the game can hold: 1,\"b\":2");

  // Being out of range does not loosen the grammar: trailing letters, leading zeros, double signs
  // and missing commas or brackets are still errors.
  for (const char* broken : {"[1e999e]", "[1e999-5]", "[01e999]", "[--1e999]", "[1e999 1]", "{\"a\":1e999,"}) {
    EXPECT_THROW(JsonValue::Parse(broken), JsonError) << broken;
  }
}

TEST(JsonReader, AnErrorNamesItsPlaceInTheTextAsGiven) {
  const auto offsetOf = [](std::string_view text) -> std::optional<std::size_t> {
    try {
      JsonValue::Parse(text);
    } catch (const JsonError& error) {
      return error.offset;
    }
    return std::nullopt;
  };
  const std::optional<std::size_t> plain = offsetOf("[1, x]");
  // The offset is dereferenced below, so the test has to stop here if parsing raised no error.
  ASSERT_TRUE(plain);
  // Three blanks come before the bracket and 1e999 is four characters longer than 1, so the same x
  // lies seven further on.
  EXPECT_EQ(offsetOf(" \t\n[1e999, x]  "), *plain + 3 + 4);
}

TEST(JsonValue, ADeepValueBuiltInCodeIsCopiedComparedWrittenAndDestroyedAlike) {
  // Deep enough that handling each level by a nested call could use up the stack.
  constexpr std::size_t kDepth = 300'000;
  JsonValue deep;
  for (std::size_t level = 0; level < kDepth; ++level) {
    JsonValue::Array pair;
    // The value so far is moved into the new pair; copying it would copy the whole depth again at
    // each level.
    pair.push_back(std::move(deep));
    pair.emplace_back(level % 2 == 0);
    deep = std::move(pair);
  }
  JsonValue copy = deep;
  EXPECT_EQ(copy, deep);
  JsonValue::Array changed = deep.AsArray();
  // The outermost level is 299,999, which is odd, so its flag was false and the two values differ
  // in this one place.
  changed.back() = true;
  EXPECT_FALSE(JsonValue(std::move(changed)) == deep);
  // Each level writes "[", ",", "]" and its flag, around the innermost null.
  EXPECT_EQ(deep.ToJson().size(), 4 + kDepth * 3 + kDepth / 2 * (4 + 5));
  // The limit counts characters of the JSON text, and the dots come on top of it.
  EXPECT_EQ(deep.ToJsonShort(10), "[[[[[[[[[[...");
  // A part of the value assigned to the value itself is taken before the rest goes.
  deep = deep.AsArray().front();
  // What is left is level 299,998, whose flag is true because the level is even.
  EXPECT_TRUE(deep.AsArray().back().AsBool());
}

}  // namespace
