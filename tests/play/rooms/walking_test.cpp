// The rooms with a walking figure, when daubs reach the card's view out of turn.
#include "bingo/play/cards/card_view.h"
#include "bingo/rooms/rules/collect_rule.h"
#include "play/rooms/room_checks.h"
#include "play/round/round_play_test.h"

namespace {

class WalkingRoom : public RoundPlayTest, public testing::WithParamInterface<int> {};

TEST_P(WalkingRoom, WalksAndWinsOnceBeforeAPowersDaubsHaveShownTheFigures) {
  StartRound({.level = GetParam(), .cards = 2, .targets = {0}});
  const Handle<BingoPanelBaseCtrl> view = BingoPCF::GetPanelCtrl(Card());
  view->SelectNodes(view->BingoNodeToGridNodes(Card().FindAllNodes({rooms::IsSpecial})), DaubKind::Nst_Tools);
  // Unlike a power's, the rocket's daubs show at once.
  view->SelectNodes(view->Grid()->AllNodes(), DaubKind::Nst_Rocket);

  Game().WaitUntil("the banner", [&] { return static_cast<bool>(view->Owner()->Find("TempContaner/BingoEffect")); });
  Game().Step(3);
  EXPECT_EQ(Bingos().at(0), 1);
  CheckOf(ClassicBingoEngine::LevelConfig().SpecialName).expectAgreement(*view->Owner(), Card());
}

INSTANTIATE_TEST_SUITE_P(Map, WalkingRoom, testing::Values(4, 8, 13, 20), testing::PrintToStringParamName());

}  // namespace
