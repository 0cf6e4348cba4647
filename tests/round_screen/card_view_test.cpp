/*
 * Tests the views that draw a bingo card: taps, daub sounds and marks, bingo and loss banners,
 * hints, cell swaps and queued room animations. A test deals a one-card round, loads a layout over
 * that card, daubs through the engine and hands each result to the view, which sends
 * SelectNodeTaskFinish once its animations are over. The engine's card and the view's grid are
 * separate objects that must stay in step. Time passes only through the step calls, so the checks
 * are placed between known delays.
 */
#include <gmock/gmock.h>

#include "framework/screens/ui_manager.h"
#include "platform/animation/tweens.h"
#include "platform/assets/assets.h"
#include "platform/layout/component_table.h"
#include "platform/ui/graphics/text.h"
#include "round_engine/round/call_number_manager.h"
#include "round_engine/round/engine_factory.h"
#include "round_screen/cards/classic_level_card_view.h"
#include "round_screen/cards/room_card_views.h"
#include "round_screen/cards/small_assets.h"
#include "support/round/round_test.h"
#include "ui/assets/bingo_assets.h"
#include "ui/components.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A card view that notes its sounds instead of playing them.
template <class View>
struct Overheard : View {
  // Overrides the view's sound hook, so the tests can compare names in the order they were asked
  // for.
  void PlaySound(std::string_view name) override { sounds.emplace_back(name); }

  std::vector<std::string> sounds;
};

/// A room in which every daub sets off a walk, one at a time.
struct WalkingRoom : Overheard<SpecialBingoPanelCtrl> {
  // The daub is queued and the queue started before the base method runs, so the base meets a walk
  // that is already pending.
  void DoNodeSelectSpecilAction(const DaubResult& result) override {
    nodeSelectAnimationResults.push_back(result);
    DoNodeSelectAniamtion();
    SpecialBingoPanelCtrl::DoNodeSelectSpecilAction(result);
  }
  // Notes the order in which walks start and holds the sequence for walkSeconds, which a test may
  // change before it daubs.
  void AddNodeSelectAnimationTask(TweenSequence& sequence, const DaubResult& result) override {
    walks.push_back(result->Index);
    sequence.Wait(walkSeconds);
  }

  float walkSeconds = 2;
  std::vector<int> walks;
};

class CardViewTest : public RoundTest {
 protected:
  using ClassicView = Overheard<VesperQuillClassicPanelCtrl>;

  CardViewTest() {
    ComponentTable& table = ComponentTable::Current();
    AddUiComponents(table);
    table.Add<BingoSmallAssetsCtrl>("BingoSmallAssetsCtrl");
    // The test views take the names that the layouts use, so loading a layout builds the listening
    // versions.
    table.Add<ClassicView>("VesperQuillClassicPanelCtrl");
    table.Add<WalkingRoom>("SpecialBingoPanelCtrl");
    Assets::AddTestContent();
  }

  ClassicView& DealClassic() {
    StartRound(1, 0);
    return Show<ClassicView>("ClassicBingo");
  }

  WalkingRoom& DealRoom() {
    ChooseRoom("Pyramid");
    StartRound(1, 0);
    return Show<WalkingRoom>("PlainRoom");
  }

  template <class View>
  View& Show(const std::string& layout) {
    // The round has to be started first: InitPanel binds the view to the engine's current card.
    card = VQPCD::LoadPanel(layout, UIManager::UIRoot());
    View& view = *card->Require<View>();
    view.InitPanel(Card());
    return view;
  }

  /// Daubs a cell that holds `item`, whatever the room had put there.
  DaubResult DaubItem(int column, int row, const ItemKind& item, DaubKind kind = DaubKind::Nst_Auto) {
    // The item is changed before the daub, so the result already carries it.
    Card().GetNode(column, row)->ChangeItemType(item);
    return Daub(column, row, kind);
  }

  Handle<Node> Cell(int index, const std::string& part = {}) const {
    // Cells are numbered row by row, index = row * 5 + column, so column 3 of row 1 is Cell8.
    return card->Require("Grid/Cell" + std::to_string(index))->Require(part);
  }
  // Counts banners by node name, since other effects may share the same container.
  int Banners() const {
    return static_cast<int>(
        std::ranges::count(card->Require("TempContaner")->ChildNodes(), "BingoEffect", &Node::Name));
  }

  Handle<Node> card;
  // Recording starts as the fixture is built, before any card exists, so no finish can be missed.
  const std::shared_ptr<std::vector<DaubResult>> finished = Record<DaubResult>(BingoGameEvent::SelectNodeTaskFinish);
};

TEST_F(CardViewTest, ATapAsksForTheCellUnderItOnlyWhileTheCardIsInPlay) {
  const auto requests = Record<SelectNodeMsg>(BingoGameEvent::SelectNode);
  ClassicView& view = DealClassic();
  // Scaling and moving the card makes sure that a tap is mapped through the card's transform, not
  // read as a raw screen position.
  card->SetScale(0.6f);
  card->SetLocalPosition({200, -50});

  Gestures::Tap(card->Require("Letters"));
  view.PlayerCanSelectNode = false;
  Gestures::Tap(Cell(0));
  view.PlayerCanSelectNode = true;
  Gestures::Tap(Cell(8));
  // Three of the four taps must ask for nothing: one beside the grid, one with selection switched
  // off, and one on a card that has won.
  Card().UpdatePanelState(PanelSate::BingoRight);
  Gestures::Tap(Cell(1));
  StepFrames(2);

  ASSERT_EQ(requests->size(), 1u);
  EXPECT_THAT(requests->front().cells, ElementsAre(view.Grid()->GetNode(3, 1)));
  EXPECT_EQ(Cell(8)->Require<Text>("Text")->GetText(), std::to_string(Card().GetNode(3, 1)->Number));
}

TEST_F(CardViewTest, ADaubSoundsLikeItsItemAndFinishesOnceThatIsCollected) {
  ClassicView& view = DealClassic();
  const DaubResult plain = Daub(0, 0);
  view.DoSelectRightNode(plain);
  // Handing over the same result again is ignored: it adds no sound and no second finish. The
  // DoubleXp daub is silent too, which leaves three sounds for five calls.
  view.DoSelectRightNode(plain);
  view.DoSelectRightNode(DaubItem(1, 0, ItemType::CoinTool));
  view.DoSelectRightNode(DaubItem(2, 0, GiftBoxType::Box2));
  view.DoSelectRightNode(DaubItem(3, 0, ItemType::DoubleXp));
  EXPECT_THAT(view.sounds, ElementsAre("daub", "daub_coin", "daub_chest"));
  EXPECT_TRUE(Cell(0, "Selectd")->IsActive());
  EXPECT_FALSE(Cell(0, "Text")->IsActive());

  StepSeconds(0.5f);
  // The plain daub is done within half a second, while the three with items finish only after
  // their items are collected.
  EXPECT_THAT(*finished, ElementsAre(plain));
  StepSeconds(1);
  EXPECT_EQ(finished->size(), 4u);
}

TEST_F(CardViewTest, APowerDaubShowsItsMarkAfterItsEffect) {
  DealClassic().DoSelectRightNode(Daub(0, 0, DaubKind::Nst_Tools));
  // The number stays visible while the power's effect plays. The mark replaces it once the effect
  // has removed itself from the container.
  EXPECT_TRUE(Cell(0, "Text")->IsActive());
  StepSeconds(1);
  EXPECT_TRUE(Cell(0, "AutoSelect")->IsActive());
  EXPECT_EQ(card->Require("TempContaner")->ChildCount(), 0);
  EXPECT_EQ(finished->size(), 1u);
}

TEST_F(CardViewTest, ABingoLightsItsLineAndLeavesABanner) {
  ClassicView& view = DealClassic();
  for (int column = 0; column < 5; ++column) view.DoSelectRightNode(Daub(column, 1));
  StepSeconds(1);
  // The fifth daub completes row 1. Its finish is held back until the bingo has been shown, so
  // only four have ended after a second.
  EXPECT_EQ(finished->size(), 4u);
  StepSeconds(5);

  EXPECT_EQ(finished->size(), 5u);
  EXPECT_EQ(view.sounds.back(), "bingo1");
  // Row 1 holds cells 5 to 9, the only ones for which cell / 5 is 1.
  for (int cell = 0; cell < 25; ++cell) EXPECT_EQ(Cell(cell, "BingoEffct")->IsActive(), cell / 5 == 1) << cell;
  EXPECT_TRUE(card->Require("TempContaner/BingoEffect/BingoTypes/1")->IsActive());
  EXPECT_TRUE(card->Require("BingoButtons/1")->IsActive());
}

TEST_F(CardViewTest, AnAutoHiddenBannerGoesAndCallsBack) {
  ClassicView& view = DealClassic();
  int hidden = 0;
  view.ShowBingoEffect(6, /*isAutoHidden=*/true, [&] { ++hidden; });
  view.ShowLoseEffect(/*isAutoHidden=*/true, [&] { ++hidden; });
  // Six bingos show the picture for 4, so higher counts share that one. The loss banner adds no
  // sound.
  EXPECT_TRUE(card->Require("TempContaner/BingoEffect/BingoTypes/4")->IsActive());
  EXPECT_THAT(view.sounds, ElementsAre("bingo1"));
  StepSeconds(4);
  EXPECT_EQ(hidden, 2);
  EXPECT_EQ(card->Require("TempContaner")->ChildCount(), 0);
}

TEST_F(CardViewTest, OverlappingHintsAndShakesLeaveTheCellAsItWas) {
  ClassicView& view = DealClassic();
  const int number = Card().GetNode(0, 0)->Number;
  // The hint is given for a number that has already been called, so it is put among the called
  // ones first.
  CallNumberManager::I().ResetNumbers({number, 0}, {number});
  const Handle<Text> text = Cell(0)->Require<Text>("Text");
  const Color ink = text->GetColor();

  // The second pass starts 0.15 seconds into the first, in mid-animation. Effects that took the
  // current colour or scale as their resting value would leave the cell tinted or resized.
  for (int i = 0; i < 2; ++i) {
    view.TipNumberCalled(number);
    view.DoSelectErrorNode(Daub(1, 1, DaubKind::Nst_Player));
    StepSeconds(0.15f);
    EXPECT_NE(text->GetColor(), ink);
  }
  StepSeconds(1);
  EXPECT_EQ(text->GetColor(), ink);
  EXPECT_EQ(Cell(6)->Scale(), Vec2(1));
}

TEST_F(CardViewTest, SwappedCellsStayInStepWithTheCard) {
  ClassicView& view = DealClassic();
  const Vec2 corner = Cell(0)->LocalPosition();
  // Column 3 of row 2 is cell 13. Positions, grid order and the card's own node order have to
  // change together, or later daubs would be drawn on the wrong cell.
  view.SwapNodePos(*view.Grid()->GetNode(0, 0), *view.Grid()->GetNode(3, 2), /*setNodeObjPos=*/true);
  EXPECT_EQ(Cell(13)->LocalPosition(), corner);
  EXPECT_EQ(view.BingoNodeToGridNodes(Card().AllNodes()), view.Grid()->AllNodes());
  for (int i = 0; i < 25; ++i) EXPECT_EQ(view.Grid()->AllNodes()[i]->NodeData.Get(), Card().AllNodes()[i]);
}

TEST_F(CardViewTest, AWinWaitsForQueuedWalksEvenWhenItIsNotTheLastOfThem) {
  WalkingRoom& view = DealRoom();
  const DaubResult first = Daub(0, 0);
  const DaubResult win = DaubItem(1, 0, ItemType::BingoTool);
  const DaubResult last = Daub(2, 0, DaubKind::Nst_CommonSpecil);
  // The win is handed over last, yet the walks run by Index: 0, 1, 2.
  for (const DaubResult& result : {first, last, win}) view.DoSelectRightNode(result);

  // Three walks of 2 seconds take 6 in a row. At 5.5 the third is still under way, so the win has
  // neither its banner nor its finish, although the plain daubs have theirs.
  StepSeconds(5.5f);
  EXPECT_THAT(view.walks, ElementsAre(0, 1, 2));
  EXPECT_THAT(*finished, ElementsAre(first, last));
  EXPECT_EQ(Banners(), 0);
  StepSeconds(3);
  EXPECT_THAT(*finished, ElementsAre(first, last, win));
  EXPECT_EQ(Banners(), 1);
}

TEST_F(CardViewTest, AWinWhoseWalkEndsBeforeItsItemIsCollectedIsShownOnce) {
  WalkingRoom& view = DealRoom();
  // The queue is empty before the item has been collected, so two conditions end at different
  // times. Only the later one may bring up the banner.
  view.walkSeconds = 0.3f;
  view.DoSelectRightNode(DaubItem(1, 0, ItemType::BingoTool));
  StepSeconds(4);
  EXPECT_EQ(Banners(), 1);
  EXPECT_EQ(finished->size(), 1u);
}

TEST_F(CardViewTest, OnlyADemoCardEndsItsRunAfterALoss) {
  const auto endings = Record<std::any>(BingoGameEvent::RuleFinish);
  DealRoom().ShowLoseEffect(/*isAutoHidden=*/false);
  StepSeconds(4);
  EXPECT_THAT(*endings, IsEmpty());

  // The old view goes before its engine is replaced, because it is bound to that engine's card.
  card->Destroy();
  engine = CreateRuleEngine();
  engine->Init(1);
  WalkingRoom& demo = Show<WalkingRoom>("PlainRoom");
  demo.ShowLoseEffect(/*isAutoHidden=*/true);
  // Two loss effects on the demo card must still send a single RuleFinish.
  demo.ShowLoseEffect(/*isAutoHidden=*/false);
  StepSeconds(4);
  EXPECT_EQ(endings->size(), 1u);
}

TEST_F(CardViewTest, ACardDestroyedInMidDaubLetsGoOfEverything) {
  WalkingRoom& view = DealRoom();
  std::weak_ptr<NodeSelectResult> watched;
  {
    const DaubResult win = DaubItem(1, 0, ItemType::BingoTool, DaubKind::Nst_Tools);
    watched = win;
    view.DoSelectRightNode(win);
  }
  StepSeconds(2);
  // The card goes while its effects are pending. They must release the result and never report it
  // as finished.
  card->Destroy();
  StepSeconds(5);
  EXPECT_TRUE(watched.expired());
  EXPECT_THAT(*finished, IsEmpty());
}

}  // namespace
