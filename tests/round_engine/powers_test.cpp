/*
 * Tests how a round's power charges, is chosen, lands on cards and cools down. Most tests stock
 * the player's powers, start a round, fill the charge and fire, then read the engine's state or
 * the recorded messages. Messages and timers move only as frames are stepped, so a recorder has to
 * be in place before the action it watches. The stock is static player data and the charger
 * belongs to the current engine.
 */
#include <set>

#include <gmock/gmock.h>

#include "data/player/pdm.h"
#include "data/player/player_game_data.h"
#include "round_engine/config/item_kinds.h"
#include "round_engine/round/engine_hooks.h"
#include "support/round/round_test.h"

namespace {

using enum ItemType;
using testing::ElementsAre;

class PowersTest : public RoundTest {
 protected:
  // Replaces the whole stock. A change in mid-round is taken up by calling InitNowUsePower.
  static void Own(std::vector<ToolsItemOf<ItemType>> stock) { PlayerGD::w().PowerData = std::move(stock); }
  // Looked up through `engine` at each call, so it follows a new StartRound and does not keep an
  // old engine alive.
  BingoPowers& Charger() const { return *engine->PowersManager; }

  /// Fills the charge and fires.
  void Fire() const {
    // UsePowerItem does nothing on a part-filled charge, so the full need is added at once.
    Charger().DoCharge(Charger().ChargeFullNeed());
    engine->UsePowerItem();
  }

  /// Fires, and answers what the views are told.
  UsePowerParm FireAndWatch() {
    const auto uses = Record<UsePowerParm>(BingoGameEvent::UsePowers);
    Fire();
    // The report is delivered on a later frame. Without these steps the list would still be empty
    // and at(0) would throw.
    StepFrames(5);
    return uses->at(0);
  }
};

TEST_F(PowersTest, FiveOfThePlayersOwnDaubsCharge) {
  Own({{CoinTool, 1}});
  const auto charges = Record<ChargeChange>(BingoGameEvent::PowerChargeUpdate);
  StartRound(1);
  DaubFreeCentres();
  // The free centre and this daub by a tool add no charge, so the four player daubs that follow
  // leave it at 4 of 5.
  Daub(4, 3, DaubKind::Nst_Tools);
  for (int column = 0; column < 4; ++column) Daub(column, 0);
  engine->UsePowerItem();
  EXPECT_EQ(Charger().NowState(), PowerState::Charging);
  Daub(0, 1);
  // A sixth daub meets a full charge. It adds nothing and sends no update, hence five changes, the
  // last at 5.
  Daub(1, 1);
  EXPECT_EQ(Charger().NowState(), PowerState::PowerUp);
  StepFrames(2);
  ASSERT_EQ(charges->size(), 5u);
  EXPECT_EQ(charges->back().now, 5);
}

TEST_F(PowersTest, AnItemPowerLandsOnEveryCardInPlayAndCoolsForSevenSeconds) {
  Own({{CoinTool, 1}});
  StartRound(3);
  // Card 1 has already won, so the power reaches cards 0 and 2 and the second node belongs to
  // panel 2.
  Card(1).UpdatePanelState(PanelSate::BingoRight);
  const UsePowerParm use = FireAndWatch();
  ASSERT_EQ(use.Nodes.size(), 2u);
  EXPECT_EQ(use.Nodes[1]->Panel().PanelId, 2);
  EXPECT_EQ(use.Nodes[1]->NodeType(), (ToolsItem{CoinTool, 1}));
  EXPECT_EQ(engine->GetNRR(CoinTool), 0) << "until it is daubed";
  EXPECT_THAT(questReports, ElementsAre(std::pair(QuestType::PowerUpUse, 1)));

  StepSeconds(6.5f);
  EXPECT_EQ(Charger().NowState(), PowerState::Cooling);
  StepSeconds(1);
  EXPECT_EQ(Charger().NowState(), PowerState::NoPower);
  // The single coin power is spent, so the next choice can only come from this new stock.
  Own({{XpTool, 1}});
  Charger().InitNowUsePower();
  EXPECT_EQ(Charger().NowUseType().ItemType(), XpTool);
}

TEST_F(PowersTest, ASecondTapSpendsNothingAndCoolsAsOneTapDoes) {
  Own({{CoinTool, 5}});
  StartRound(1);
  Fire();
  engine->UsePowerItem();
  EXPECT_EQ(PDM::GetPowerCount(CoinTool), 4);
  StepSeconds(0.5f);
  // The cool-down runs from the landing, not from the tap, so half a second after the tap the
  // state is still PowerUp.
  EXPECT_EQ(Charger().NowState(), PowerState::PowerUp) << "the cool-down starts as the power lands";
  StepSeconds(6);
  EXPECT_EQ(Charger().NowState(), PowerState::Cooling);
  StepSeconds(1);
  // Charge gained just after the cool-down ends. A second timer left over from the extra tap would
  // set it back to 0 within the next two seconds.
  Charger().DoCharge(2);
  StepSeconds(2);
  EXPECT_EQ(Charger().NowCharge(), 2) << "the late start of the first tap's cool-down wipes nothing";
}

TEST_F(PowersTest, APowerWithoutTargetsIsKept) {
  Own({{CoinTool, 1}});
  // The only card is out of play. The shot finds no cell, so neither the charge nor the stock is
  // used up.
  StartRound(1).PanelDatas()[0]->UpdatePanelState(PanelSate::CantOpration);
  Fire();
  EXPECT_EQ(Charger().NowState(), PowerState::PowerUp);
  EXPECT_EQ(PDM::GetPowerCount(CoinTool), 1);
}

TEST_F(PowersTest, EveryRarityComesUpBeforeAnyRepeatsAndThenEveryKind) {
  Own({{CoinTool, 99}, {XpTool, 99}, {DoubleXp, 99}, {BingoTool, 99}});
  // The choice is random, so one round could pass by luck; twenty make that unlikely.
  for (int round = 0; round < 20; ++round) {
    StartRound(1);
    std::set<ItemType> offered;
    for (int use = 1; use <= 4; ++use) {
      offered.insert(Charger().NowUseType().ItemType());
      ASSERT_TRUE(Charger().UsePower());
      Charger().InitNowUsePower();
      // CoinTool and XpTool share a rarity. Three uses must therefore have offered both of the
      // others and one of this pair, and the fourth use brings the missing one.
      if (use == 3) {
        ASSERT_TRUE(offered.contains(DoubleXp) && offered.contains(BingoTool));
      }
    }
    ASSERT_EQ(offered.size(), 4u);
  }
}

TEST_F(PowersTest, ADaubingPowerShunsCellsThatWouldWin) {
  StartRound(1, /*target=*/1);
  // Four cells of row 0 are daubed, so its last cell would complete the line and reach the target
  // of 1.
  for (int column = 0; column < 4; ++column) Daub(column, 0);
  constexpr int kDraws = 1000;
  int winning = 0;
  for (int draw = 0; draw < kDraws; ++draw) winning += engine->GetPanelAutoSelectToolUseNode(Card())->VertIndex() == 0;
  // An unchecked draw would land there one time in five.
  EXPECT_LT(winning, kDraws / 100);
}

TEST_F(PowersTest, ACellPickedTwiceIsReportedOnce) {
  Own({{AutoSelect2, 1}});
  StartRound(1);
  for (BingoNode* node : Card().AllNodes()) {
    // Only the centre stays open, so both picks of AutoSelect2 fall on it and must merge into one
    // node and one result.
    if (!node->IsCenter()) node->SelectState = NodeSelectState::SelectedRight;
  }
  const UsePowerParm use = FireAndWatch();
  ASSERT_EQ(use.Nodes.size(), 1u);
  ASSERT_EQ(use.UsePowerResults.size(), 1u);
  EXPECT_TRUE(use.UsePowerResults[0]->IsSelectRight);
  EXPECT_EQ(use.UsePowerResults[0]->Node, use.Nodes[0]);
}

TEST_F(PowersTest, APowerStopsOnAThemedCardThatItsFirstDaubWon) {
  Own({{AutoSelect2, 99}});
  ChooseRoom("Pyramid");
  EngineHooks::I().findRoom = [](std::string_view) -> RoomHooks {
    // This room turns each daub into a bingo. Two daubs on each of six cards would give 12 nodes;
    // stopping after the first gives 6, with one bingo a card.
    return {.checkBingo = [](NodeSelectResult& daub) { daub.BingoInfos.push_back({BingoType::SpecilBingo}); }};
  };
  StartRound(6);
  EXPECT_EQ(FireAndWatch().Nodes.size(), 6u);
  for (const BingoPanel* card : engine->PanelDatas()) EXPECT_EQ(card->BingoInfos.size(), 1u);
}

TEST_F(PowersTest, AnEngineIsFreedWithItsCoolDownAndMessagesPending) {
  Own({{AutoSelect1, 9}});
  const auto uses = Record<UsePowerParm>(BingoGameEvent::UsePowers);
  // Zero seconds replaces the engine with its report hardly sent, two seconds with its cool-down
  // still running.
  for (const float seconds : {0.f, 2.f}) {
    StartRound(2);
    Fire();
    StepSeconds(seconds);
    const std::weak_ptr<BingoEngine> finished = engine;
    StartRound(1);
    EXPECT_TRUE(finished.expired());
    StepSeconds(8);
    // The recorded message outlives the engine, so its node and panel handles must read as null
    // instead of dangling. The at(0) calls also prove that the report did arrive.
    EXPECT_FALSE(uses->back().Nodes.at(0) || uses->back().UsePowerResults.at(0)->Panel);
  }
}

TEST_F(PowersTest, GroupsAreDealtOutEvenly) {
  const auto counts = [](const std::vector<ToolsItem>& items) {
    std::vector<int> result;
    for (const ToolsItem& item : items) result.push_back(item.Count);
    return result;
  };
  // Five over two kinds gives 3 and 2: the remainder goes to the earlier kinds. An item that is no
  // group, such as Coin, yields an empty list.
  EXPECT_THAT(counts(BingoPCF::CreateGatherItems(RarePower, 5)), ElementsAre(3, 2));
  EXPECT_THAT(counts(BingoPCF::CreateGatherItems(3, {BasicPower, RarePower})), ElementsAre(1, 1, 1));
  EXPECT_TRUE(BingoPCF::CreateGatherItems(Coin, 3).empty());
  EXPECT_EQ(BingoPCF::GetPowerGather({Power, OtherPower}).size(), 8u);
}

}  // namespace
