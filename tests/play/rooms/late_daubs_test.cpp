// Daubs handed straight to a room's card view: a power's, which reach it long after the engine has played them, and
// those that free several captives at once.
#include <ranges>

#include <gmock/gmock.h>

#include "play/rooms/room_checks.h"
#include "play/round/round_play_test.h"
#include "rooms/rules/collect_rule.h"
#include "rooms/rules/rescue_rule.h"
#include "rooms/rules/seeding.h"
#include "round_engine/config/levels.h"
#include "round_screen/cards/card_view.h"

namespace {

/// The parameter is a room's special name.
class RoomTest : public RoundPlayTest, public testing::WithParamInterface<std::string> {
 protected:
  RoomTest() {
    StartAtMap();
    int level = 1;
    while (VQPCD::GetBigLevelConfig(level)->SpecialName != GetParam()) ++level;
    StartRound({.level = level, .cards = 4, .targets = {0}});
  }

  static Handle<BingoPanelBaseCtrl> View(int id = 0) { return BingoPCF::GetPanelCtrl(Card(id)); }
  static void ExpectAgreement(int id = 0) { CheckOf(GetParam()).expectAgreement(*View(id)->Owner(), Card(id)); }
};

const auto kByRoom = [](const testing::TestParamInfo<std::string>& run) { return run.param; };

class LateDaubs : public RoomTest {
 protected:
  /// Has the engine daub the card's first cells, and then hands the view each result twice, the last one first.
  void DaubOutOfTurn(int id, int cellCount) {
    std::vector<DaubResult> daubs;
    for (BingoNode* cell : Card(id).AllNodes() | std::views::take(cellCount)) {
      if (!cell->IsSelect()) daubs.push_back(Engine().DoSelectNode(Card(id), *cell, DaubKind::Nst_Tools));
    }
    for (const DaubResult& daub : daubs | std::views::reverse) {
      View(id)->DoSelectRightNode(daub);
      Game().Step(0.2);
      View(id)->DoSelectRightNode(daub);
    }
  }
};

TEST_P(LateDaubs, LeaveTheViewAgreeingWithItsCardAndStopAtTheGoal) {
  DaubOutOfTurn(0, /*cellCount=*/25);
  DaubOutOfTurn(1, /*cellCount=*/7);
  // Of two daubs of one cell, the view must never see the second.
  BingoGridNode* const corner = View(1)->Grid()->AllNodes().back();
  View(1)->SelectNodes({corner, corner}, DaubKind::Nst_Tools);
  Game().Step(3);
  Shot(GetParam() + "-late");
  Game().Step(30);

  ExpectAgreement(0);
  ExpectAgreement(1);
}

INSTANTIATE_TEST_SUITE_P(Rooms, LateDaubs,
                         testing::Values("AegeanSea", "Blackout", "BubblePop", "DragonBoat", "IceMagic", "JackpotBingo",
                                         "MysteriousGift", "OctopusCaptain", "PoseidonsDolphins", "TheGreatNumber",
                                         "VampireCastle"),
                         kByRoom);

using WalkingRoom = RoomTest;

TEST_P(WalkingRoom, WalksAndWinsOnceBeforeAPowersDaubsHaveShownTheFigures) {
  View()->SelectNodes(View()->BingoNodeToGridNodes(Card().FindAllNodes({rooms::IsSpecial})), DaubKind::Nst_Tools);
  // Unlike a power's, the rocket's daubs show at once.
  View()->SelectNodes(View()->Grid()->AllNodes(), DaubKind::Nst_Rocket);

  Game().WaitUntil("the banner", [] { return static_cast<bool>(View()->Owner()->Find("TempContaner/BingoEffect")); });
  Game().Step(3);
  EXPECT_EQ(Bingos().at(0), 1);
  ExpectAgreement();
}

INSTANTIATE_TEST_SUITE_P(Rooms, WalkingRoom, testing::Values("FireArocket", "KingKong", "TheFrogPrince", "Unicorn"),
                         kByRoom);

using RescueRoom = RoomTest;

TEST_P(RescueRoom, TheGirlIsFreedFirstAndTheNextCaptiveAfterHerOnTheSameDaub) {
  using namespace rooms;
  const auto cell = [](int column, int row) { return Card().GetNode(column, row); };
  SetKind(Card().AllNodes(), BingoNode::kPlain);
  SetKind({cell(0, 4)}, kRescueHero);
  SetKind({cell(1, 3)}, kRescueLastCaptive);
  SetKind({cell(0, 1)}, kRescueGirl);
  BingoNodes daubs;
  for (const auto& [column, row] : {std::pair{1, 3}, {0, 1}, {0, 2}, {0, 3}, {0, 4}})
    daubs.push_back(cell(column, row));
  Game().TakeSounds();
  View()->SelectNodes(View()->BingoNodeToGridNodes(daubs), DaubKind::Nst_Tools);
  Game().Step(4.5);
  Shot(GetParam() + "-rescues");
  Game().Step(4);

  // The greetings are brought to the front as they open, and the rescued stand changed in the order freed.
  std::vector<const Node*> greetings;
  std::vector<std::string> freed;
  for (const auto& effect : View()->Owner()->Require("TempContaner")->ChildNodes()) {
    if (effect->Name() == "MessageBox") greetings.push_back(effect.get());
    if (effect->Name().starts_with("Freed")) freed.push_back(effect->Name());
  }
  if (GetParam() == "KingKong") {
    ASSERT_EQ(greetings.size(), 2);
    for (const auto& [greeting, captive, isGirl] :
         {std::tuple{greetings[0], cell(0, 1), true}, {greetings[1], cell(1, 3), false}}) {
      EXPECT_LT(glm::distance(greeting->WorldPosition(), BingoPCF::ToGridNode(*captive)->NodeObj->WorldPosition()), 1);
      EXPECT_EQ(greeting->Require("On")->IsActiveSelf(), isGirl);
    }
    EXPECT_THAT(Game().TakeSounds().started, testing::Contains(testing::HasSubstr("kingkong_sparrow")));
  } else {
    EXPECT_THAT(freed, testing::ElementsAre("Freed" + std::to_string(kRescueGirl),
                                            "Freed" + std::to_string(kRescueLastCaptive)));
  }
  EXPECT_EQ(Bingos().at(0), 1);
  ExpectAgreement();
}

INSTANTIATE_TEST_SUITE_P(Rooms, RescueRoom, testing::Values("KingKong", "Unicorn"), kByRoom);

}  // namespace
