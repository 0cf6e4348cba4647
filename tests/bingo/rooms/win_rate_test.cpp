// Seeding and win rule, tested together: a card seeded to win should, and one seeded to lose should not.
#include <algorithm>

#include "bingo/rooms/room_table.h"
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
};

constexpr WinRate kWinRates[] = {
    {"ClassicBingo"},
    {"Pyramid"},
};

class WinRateTest : public RoundTest, public testing::WithParamInterface<WinRate> {
 protected:
  double ShareOfCardsWon(int target) {
    ChooseRoom(GetParam().room);
    double won = 0;
    for (int round = 0; round < kRounds; ++round) {
      StartRound(kCardsPerRound, target);
      PlayOut();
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
