/*
 * Exercises lettered slots and string-keyed entries that hold a value of whatever type was put in,
 * reading each back with the type it was stored under.
 */
#include "core/objects/data_container.h"

#include <gtest/gtest.h>

namespace {

struct Cell : DataContanerBase {
  using DataContanerBase::CloneTo;
};

TEST(DataContainer, SlotsKeepADefaultOnlyWhenAsked) {
  Cell cell;
  EXPECT_EQ(cell.GetA(5), 5);
  EXPECT_FALSE(cell.HasA());
  // The default is stored only when true is passed, so the later read gets 5 and not its own
  // default of 9.
  EXPECT_EQ(cell.GetA(5, true), 5);
  EXPECT_EQ(std::as_const(cell).GetA(9), 5);
  EXPECT_THROW(cell.GetA<std::string>(), std::bad_any_cast);
  EXPECT_EQ(cell.UpdateH([](int n) { return n + 1; }, 10), 11);

  cell.SetB(nullptr);
  EXPECT_EQ(cell.GetB(&cell), nullptr);
  cell.EditC<std::vector<int>>().push_back(1);
  EXPECT_EQ(cell.GetC<std::vector<int>>().size(), 1u);

  cell.RemoveAll();
  EXPECT_FALSE(cell.HasA() || cell.HasB() || cell.HasH());
}

TEST(DataContainer, AClonesSlotsAreItsOwn) {
  Cell cell, clone;
  cell.SetA("one");
  cell["A"] = 2;
  cell.CloneTo(&clone);
  cell.RemoveA();
  EXPECT_EQ(clone.GetA(""), "one");
  EXPECT_EQ(std::any_cast<int>(clone.at("A")), 2);
  // The clone already holds the entry "A" from the first copy, and copying onto it again throws.
  EXPECT_THROW(cell.CloneTo(&clone), std::invalid_argument);
}

}  // namespace
