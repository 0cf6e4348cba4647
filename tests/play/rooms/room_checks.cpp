#include "play/rooms/room_checks.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "bingo/rooms/rules/collect_rule.h"
#include "platform/ui/graphics/text.h"

namespace {

using namespace rooms;

/// The children that are switched on themselves, even where a finale has hidden their parent.
int ShownChildren(const Node& view, std::string_view path) {
  return static_cast<int>(std::ranges::count_if(view.Require(path)->ChildNodes(), &Node::IsActiveSelf));
}

[[maybe_unused]] const std::string& TextAt(const Node& view, std::string_view path) {
  return view.Require<Text>(path)->GetText();
}

void ClassicBingo(const Node& view, const BingoPanel& card) {
  EXPECT_EQ(static_cast<bool>(view.Find("TempContaner/BingoEffect")), !card.BingoInfos.empty());
}

void Pyramid(const Node& view, const BingoPanel& card) {
  EXPECT_EQ(ShownChildren(view, "CollectPart/Pyramid/CollectList"), CountOf(card));
}

constexpr RoomCheck kChecks[] = {
    {"ClassicBingo", ClassicBingo},
    {"Pyramid", Pyramid},
};

}  // namespace

const RoomCheck& CheckOf(std::string_view specialName) {
  const auto check = std::ranges::find(kChecks, specialName, &RoomCheck::specialName);
  if (check == std::end(kChecks)) throw std::out_of_range("no check for the room " + std::string(specialName));
  return *check;
}
