/*
 * Hides three gifts in the top row, has the columns under them called or blocked according to the
 * card's fate, and lets found gifts sink as cells are daubed. The card stores the sinking gifts
 * and, once won, the prize, and the view gets copies of both through GiftsOf and GiftPrizeOf.
 */
#include "rooms/column/mysterious_gift.h"

#include <algorithm>

#include "core/helpers/random_helper.h"
#include "rooms/rules/seeding.h"
#include "round_engine/round/bingo_engine.h"

namespace rooms {
namespace {

constexpr int kGifts = 3;
// On a losing card. One blocked column is enough, as the key cells block every column besides.
constexpr Between kBlockedColumns{1, 2};
constexpr Between kBlocksPerColumn{1, 2};

void MysteriousGiftInitPanelData(ClassicBingoPanel& card, bool hasBingo) {
  const BingoNodes gifts = Pick(card.GetHoriNodes(0), kGifts);
  SetKind(gifts, kGiftCell);
  // A winning card has two of its three gift columns called in full. A losing card has one or two
  // of them blocked.
  for (const BingoNode* gift : Pick(gifts, hasBingo ? kGiftsToLand : kBlockedColumns.Draw())) {
    const BingoNodes column = card.GetVertNodes(gift->HoriIndex());
    // The centre is left out of the blocks, since a free cell would not stop a gift.
    CallAllOrMiss(hasBingo ? column : OffCentre(column), hasBingo, kBlocksPerColumn);
  }
}

std::vector<ToolsItem> DrawPrize() {
  struct Prize {
    float chance;
    std::vector<ToolsItem> items;
  };
  const std::vector<Prize> prizes{
      {0.1f, {{ItemType::Coin, 300}, {ItemType::Diamond, BingoEngine::PerCardBet()}}},
      {0.2f, {{ItemType::Coin, 200}, {ItemType::Power, 1}}},
      {0.7f, {{ItemType::Coin, 100}, {ItemType::Xp, 10}}},
  };
  return RandomHelper::GetByWeight(prizes, [](const Prize& prize) { return prize.chance; }).items;
}

// Stops above the first cell that is not daubed. With rows 1, 2 and 4 daubed a gift from row 0
// rests on 2, and a daub of row 3 then takes it straight to 4.
void Sink(SinkingGift& gift, const BingoPanel& card) {
  while (gift.row + 1 < card.VertCount() && card.GetNode(gift.column, gift.row + 1)->IsSelect()) ++gift.row;
}

void MysteriousGift_CheckBingo(NodeSelectResult& daub) {
  BingoPanel& card = *daub.Panel;
  auto& gifts = card.EditB<std::vector<SinkingGift>>();
  // Added before the gifts sink, so a new gift falls at once through cells daubed earlier.
  if (IsSpecial(*daub.Node)) gifts.push_back({daub.Node->HoriIndex(), daub.Node->VertIndex()});
  for (SinkingGift& gift : gifts) Sink(gift, card);
  // Win is tried only when enough gifts are down, and its answer keeps the prize from being drawn
  // without a win.
  if (std::ranges::count(gifts, card.VertCount() - 1, &SinkingGift::row) < kGiftsToLand || !Win(daub)) return;

  card.SetA(DrawPrize());
  for (const ToolsItem& item : GiftPrizeOf(card)) card.Engine().AddNRR(item.Type, item.Count);
}

}  // namespace

std::vector<SinkingGift> GiftsOf(const BingoPanel& card) { return card.GetB<std::vector<SinkingGift>>(); }

std::vector<ToolsItem> GiftPrizeOf(const BingoPanel& card) { return card.GetA<std::vector<ToolsItem>>(); }

RoomHooks MysteriousGift() { return SeededRoom<MysteriousGiftInitPanelData>(MysteriousGift_CheckBingo); }

}  // namespace rooms
