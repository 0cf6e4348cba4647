#include "play/rooms/room_checks.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "bingo/rooms/chain/bubble_pop.h"
#include "bingo/rooms/column/mysterious_gift.h"
#include "bingo/rooms/rules/collect_rule.h"
#include "platform/ui/graphics/image.h"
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

/// The node below `path` that shows on the cell, if any.
Handle<Node> ShownOn(const Node& view, std::string_view path, const BingoNode& cell) {
  const int index = cell.VertIndex() * cell.Panel().HoriCount() + cell.HoriIndex();
  const Rect area = view.Require("Grid/Cell" + std::to_string(index))->WorldRect();
  for (const Handle<Node>& piece : view.Require(path)->Children()) {
    if (piece->IsActiveSelf() && area.Contains(piece->WorldPosition())) return piece;
  }
  return {};
}

void IceMagic(const Node& view, const BingoPanel& card) {
  EXPECT_EQ(TextAt(view, "CollectPart/PointInfo"), std::to_string(CountOf(card)) + "/500");
  EXPECT_EQ(ShownChildren(view, "IceContaner"), std::ssize(card.AllNodes()));
  for (const BingoNode* cell : card.AllNodes()) {
    EXPECT_EQ(ShownOn(view, "IceContaner", *cell)->Name(), "Gem" + std::to_string(cell->NodeSpecilType));
  }
}

void BubblePopCard(const Node& view, const BingoPanel& card) {
  int popped = 0;
  for (const BingoNode* cell : card.AllNodes()) {
    EXPECT_TRUE(ShownOn(view, "BuBules", *cell)->Require(std::to_string(HitsLeft(*cell)))->IsActive());
    if (HitsLeft(*cell) == 0) ++popped;
  }
  EXPECT_EQ(TextAt(view, "CollectPart/Popped"), std::to_string(popped) + "/25");
}

void Blackout(const Node& view, const BingoPanel& card) {
  for (const BingoNode* cell : card.AllNodes()) {
    EXPECT_EQ(ShownOn(view, "Grid", *cell)->Require("Background/Chocolate")->IsActive(), cell->IsSelect());
    if (!IsSpecial(*cell)) continue;
    EXPECT_EQ(view.Require("CollectPart/Treats")->Child(cell->HoriIndex())->IsActive(), cell->IsSelect());
  }
}

void PoseidonsDolphins(const Node& view, const BingoPanel& card) {
  EXPECT_EQ(ShownChildren(view, "CollectPart/Dolphins"), CountOf(card));
  for (const BingoNode* cell : card.AllNodes()) {
    EXPECT_NE(ShownOn(view, "Grid", *cell)->Require("Text")->IsActive(), cell->IsSelect());
  }
}

void MysteriousGiftCard(const Node& view, const BingoPanel& card) {
  int landed = 0;
  for (const SinkingGift& gift : GiftsOf(card)) {
    const bool hasLanded = gift.row == card.VertCount() - 1;
    EXPECT_EQ(!ShownOn(view, "GiftContaner", *card.GetNode(gift.column, gift.row)), hasLanded);
    if (hasLanded) ++landed;
  }
  EXPECT_EQ(TextAt(view, "CollectPart/Tag/Landed"), std::to_string(landed) + "/2");
  for (int index = 0; const ToolsItem& item : GiftPrizeOf(card)) {
    EXPECT_EQ(TextAt(*view.Require("CollectPart/OpenGift/Rewards")->Child(index++), "Value"),
              std::to_string(item.Count));
  }
}

void VolcanoZone(const Node& view, const BingoPanel& card) {
  for (const char* gauge : {"Slider1/SliderVlaue1", "Slider2/SliderVlaue2"}) {
    const float fill = view.Require("CollectPart/CollectSliders")->Require<Image>(gauge)->FillAmount();
    EXPECT_EQ(fill == 1, !card.BingoInfos.empty());
  }
}

void ClassicBingo(const Node& view, const BingoPanel& card) {
  EXPECT_EQ(static_cast<bool>(view.Find("TempContaner/BingoEffect")), !card.BingoInfos.empty());
}

void Pyramid(const Node& view, const BingoPanel& card) {
  EXPECT_EQ(ShownChildren(view, "CollectPart/Pyramid/CollectList"), CountOf(card));
}

constexpr RoomCheck kChecks[] = {
    {"Blackout", Blackout},
    {"BubblePop", BubblePopCard},
    {"IceMagic", IceMagic},
    {"MysteriousGift", MysteriousGiftCard},
    {"PoseidonsDolphins", PoseidonsDolphins},
    {"VolcanoZone", VolcanoZone},
    {"ClassicBingo", ClassicBingo},
    {"Pyramid", Pyramid},
};

}  // namespace

const RoomCheck& CheckOf(std::string_view specialName) {
  const auto check = std::ranges::find(kChecks, specialName, &RoomCheck::specialName);
  if (check == std::end(kChecks)) throw std::out_of_range("no check for the room " + std::string(specialName));
  return *check;
}
