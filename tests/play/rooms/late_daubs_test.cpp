// A power's daub reaches its card view long after the engine has played it, and so after later daubs.
#include <ranges>

#include "bingo/engine/config/levels.h"
#include "bingo/play/cards/card_view.h"
#include "play/rooms/room_checks.h"
#include "play/round/round_play_test.h"

namespace {

constexpr int kDolphinLagoon = 21;
constexpr int kGiftGrotto = 18;
constexpr int kCandyLane = 23;
constexpr int kBubbleSprings = 24;
constexpr int kFrostPeak = 26;

class LateDaubs : public RoundPlayTest, public testing::WithParamInterface<int> {};

TEST_P(LateDaubs, LeaveTheViewAgreeingWithItsCard) {
  StartRound({.level = GetParam(), .cards = 2, .targets = {0}});
  std::vector<DaubResult> daubs;
  for (BingoNode* cell : Card().AllNodes() | std::views::take(12)) {
    if (!cell->IsSelect()) daubs.push_back(Engine().DoSelectNode(Card(), *cell, DaubKind::Nst_Tools));
  }

  const Handle<BingoPanelBaseCtrl> view = BingoPCF::GetPanelCtrl(Card());
  for (const DaubResult& daub : daubs | std::views::reverse) {
    view->DoSelectRightNode(daub);
    Game().Step(0.2);
  }
  Game().Step(20);

  CheckOf(VQPCD::GetBigLevelConfig(GetParam())->SpecialName).expectAgreement(*view->Owner(), Card());
}

INSTANTIATE_TEST_SUITE_P(ChainingRooms, LateDaubs,
                         testing::Values(kGiftGrotto, kDolphinLagoon, kCandyLane, kBubbleSprings, kFrostPeak),
                         testing::PrintToStringParamName());

}  // namespace
