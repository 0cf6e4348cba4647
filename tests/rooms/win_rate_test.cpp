// Seeding and win rule, tested together: a card seeded to win should, and one seeded to lose should not.
#include <algorithm>

#include "rooms/room_table.h"
#include "rooms/survival/enhanced_wood.h"
#include "rooms/survival/fire_and_water.h"
#include "rooms/survival/lucky_seven.h"
#include "rooms/survival/vampire_castle.h"
#include "support/round/round_test.h"

namespace {

constexpr int kCardsPerRound = 6;
constexpr int kRounds = 100;

/// The share of cards that win when every call is auto-daubed and no power is used.
struct WinRate {
  std::string_view room;
  /// Of cards seeded to win; of the others none may.
  double least = 1;
  double most = 1;
  CallReaction react = nullptr;
};

void LetBatsRaid(BingoPanel& card, int number) { rooms::LetBatsRaid(card, number); }

void LetOpponentStrike(BingoPanel& card, int number) { rooms::LetOpponentStrike(card, number); }

void LetCellsSlide(BingoPanel& card, int number) {
  for (const rooms::Slide& slide : rooms::SlidesOnCall(card, number)) {
    rooms::ApplySlide(slide, [&card](BingoNode& a, BingoNode& b) { card.SwapNodePos(a, b); });
  }
}

void LetMoleJump(BingoPanel& card, int /*number*/) {
  if (BingoNode* cell = rooms::CountCallForMole(card))
    card.Engine().DoSelectNode(card, *cell, DaubKind::Nst_CommonSpecil);
}

constexpr WinRate kWinRates[] = {
    {"AegeanSea"},
    {"Bejeweled"},
    {"Blackout"},
    {"ClassicBingo"},
    {"DragonBoat"},
    {"FireArocket"},
    {"FourVBingo"},
    {"JackpotBingo"},
    {"KingKong"},
    {"MagicDesert"},
    {"MysteriousGift"},
    {"OctopusCaptain"},
    {"PoseidonsDolphins"},
    {"Pyramid"},
    {"RomeoAndJulie"},
    {"SatinRose"},
    {"TheFrogPrince"},
    {"TheGreatNumber"},
    {"TinMan"},
    {"Unicorn"},
    {"VolcanoZone"},
    {"BubblePop", 0.975, 1},  // Now and then no plan clears the card.
    {"EnhancedWood2", 1, 1, LetMoleJump},
    {"FireAndWater", 0.92, 0.985, LetOpponentStrike},  // A column can run out of cells.
    {"HolyWood", 0.4, 0.66},                           // A column may have no ball of the winning colour.
    {"IceMagic", 0.92, 0.985},                         // The score is chance.
    {"LuckySeven", 0.995, 1, LetCellsSlide},           // The calls can run out before the last heart.
    {"VampireCastle", 0.84, 0.94, LetBatsRaid},        // The bats can get at the cells that were to win.
};

class WinRateTest : public RoundTest, public testing::WithParamInterface<WinRate> {
 protected:
  double ShareOfCardsWon(int target) {
    ChooseRoom(GetParam().room);
    double won = 0;
    for (int round = 0; round < kRounds; ++round) {
      StartRound(kCardsPerRound, target);
      PlayOut(GetParam().react);
      won +=
          static_cast<double>(std::ranges::count(engine->PanelDatas(), PanelSate::BingoRight, &BingoPanel::PanelSate));
    }
    return won / (kRounds * kCardsPerRound);
  }
};

TEST_P(WinRateTest, CardsWinAsTheyAreSeeded) {
  const double winners = ShareOfCardsWon(1);
  EXPECT_GE(winners, GetParam().least);
  EXPECT_LE(winners, GetParam().most);
  EXPECT_EQ(ShareOfCardsWon(0), 0);
}

INSTANTIATE_TEST_SUITE_P(Rooms, WinRateTest, testing::ValuesIn(kWinRates),
                         [](const auto& test) { return std::string(test.param.room); });

TEST(RoomTableTest, EveryRoomHasItsWinRateChecked) {
  for (const rooms::RoomEntry& room : rooms::AllRooms()) {
    EXPECT_EQ(std::ranges::count(kWinRates, room.specialName, &WinRate::room), 1) << room.specialName;
  }
}

}  // namespace
