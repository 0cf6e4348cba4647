/*
 * Tests a small slot machine at two levels. SmallMachine is rigged by locking a symbol into each
 * cell, so that a spin's payout is known beforehand. SlotGame builds reels, texts and buttons
 * around that machine, joins game and screen, steps the time on, and reads the window back as
 * letters in the same layout that was rigged. The components are registered before the scene is
 * built, since its markup names them.
 */
#include <gmock/gmock.h>

#include "casino/components.h"
#include "casino/slots/engine/matchers.h"
#include "casino/slots/game/slots_screen.h"
#include "core/helpers/random_helper.h"
#include "framework/messages/message_bus.h"
#include "platform/animation/animation.h"
#include "platform/layout/component_table.h"
#include "support/framework_test.h"
#include "support/gestures.h"

namespace casino {
namespace {

using testing::ElementsAre;

constexpr int kSide = 3;

/// 'W' is a wild, and 'S' a scatter that no wild stands in for.
Symbol SymbolOf(char letter) {
  if (letter == 'W') return std::make_shared<ReelItem>(ReelItemType::Wild, ReelItemTraits{.IsWild = true});
  if (letter == 'S')
    return std::make_shared<ReelItem>(ReelItemType::Scatter, ReelItemTraits{.WildMask = WildMask::None});
  return std::make_shared<ReelItem>(*EnumFromName<ReelItemType>({&letter, 1}));
}

/// Three reels of three rows, with a pay line along each row.
class SmallMachine : public SlotsMachine {
 public:
  // The setup runs here rather than in the base constructor, because virtual calls reach the
  // overrides below only once the base part is complete.
  SmallMachine() : SlotsMachine("small") { SlotsMachine::InitMachine(); }

  /// Fixes the outcome, given row by row as "AAB ...".
  void Rig(std::string_view rows) {
    std::vector<CellLock> locks;
    SlotsCoreTools::Foreach(*Engine, [&](int reel, int row, const Cell&) {
      // The extra column in the index steps over the space: in "AWA CDE BBK", reel 2 of row 1 is
      // character 1 * 4 + 2 = 6, the E.
      locks.push_back({reel, row, SymbolOf(rows[row * (kSide + 1) + reel])});
    });
    SetLockMap(true, locks);
  }

  // Matchers add up, as nothing here takes one out, so a test that calls this again needs rows
  // that pay nothing under the earlier ones.
  void UseMatcher(std::string_view key) {
    const MatchItem anyScatter(ItemsMatcher::kAnywhere, ItemsMatcher::kAnywhere, SymbolOf('S'));
    const auto hasThree = [](const ItemsMatcher& matcher) { return matcher.MatcheHit.size() >= 3; };
    if (key == "lines") Engine->AddMatcher(std::make_shared<LineMatcher>());
    if (key == "ways") Engine->AddMatcher(std::make_shared<NoLineMatcher>());
    if (key == "scatter")
      Engine->AddMatcher(std::make_shared<ItemsMatcher>("scatter", 50, std::vector{anyScatter}, hasThree));
  }

 private:
  void ReadConfigs() override { MachineConfigs["BetList"] = std::string("[10, 20, 500, 1000]"); }

  void InitEngine() override {
    // Parentheses make three entries of 3, which is three reels of three rows; braces would make a
    // list of two.
    Engine = std::make_unique<SlotsEngine>(std::vector(kSide, kSide));
    SlotsCoreTools::Foreach(*Engine, [this](int reel, int row, const Cell&) {
      Engine->SetItem(reel, row, std::make_shared<MatchItem>(0, 0, SymbolOf('K')));
    });
    for (const auto& reel : Engine->Reels()) {
      for (const char letter : std::string("ABCDE")) reel->ReelItems.push_back(SymbolOf(letter));
    }
  }

  void AddMatchTypes() override {
    Engine->AddMatchTypes({std::make_shared<LineMatchType>(SymbolOf('A'), 3, 10),
                           std::make_shared<LineMatchType>(SymbolOf('B'), 2, 1),
                           std::make_shared<BaseMatchType>("3_Wild", 100)});
  }

  void AddPayLines() override {
    for (int row = 0; row < kSide; ++row)
      Engine->AddPayLines({std::make_shared<SlotsPayLine>(row, std::vector(kSide, row))});
  }
};

TEST(SlotSymbols, WildsStandInWithinTheirFamilies) {
  const auto symbol = [](WildMask mask, bool isWild) {
    return ReelItem(ReelItemType::A, {.WildMask = mask, .IsWild = isWild});
  };
  using enum WildMask;
  // A wild matches a symbol when their masks share a family: Wild1 misses Wild2, but Wild1 | Wild2
  // meets it. None keeps wilds away from an ordinary symbol, though not from one that is itself
  // wild. Each pair is asked both ways round, as the answer must not depend on the side.
  const std::tuple<ReelItem, ReelItem, bool> cases[] = {
      {symbol(AllWilds, true), symbol(Wild3, false), true},     {symbol(AllWilds, true), symbol(None, false), false},
      {symbol(Wild1, true), symbol(Wild2, true), false},        {symbol(Wild1, true), symbol(None, true), true},
      {symbol(Wild1 | Wild2, true), symbol(Wild2, true), true},
  };
  for (const auto& [a, b, matches] : cases) {
    EXPECT_EQ(a.Matches(&b), matches) << a.ToString() << b.ToString();
    EXPECT_EQ(b.Matches(&a), matches) << a.ToString() << b.ToString();
  }

  const CustomReelItem<int> seven(7), eight(8);
  EXPECT_FALSE(seven.Matches(&eight));
  EXPECT_TRUE(seven.Matches(SymbolOf('W').get()));
  EXPECT_EQ(SlotsCoreTools::GetLineMatchKey(seven, 3), "3_7");

  EXPECT_TRUE(SymbolOf('A') == SymbolOf('A'));
  EXPECT_TRUE(Symbol() == Symbol());
  EXPECT_TRUE(Symbol() != SymbolOf('A'));
}

TEST(SlotEngine, ShowsTheStripFromItsStopAndKeepsLockedCells) {
  SmallMachine machine;
  Reel& reel = *machine.Engine->Reels()[1];
  // Stop 4 is the last symbol of ABCDE, so the strip wraps round to its start: E, A, B.
  reel.SpinReel(4);
  EXPECT_EQ(reel[0]->Id->GetStringKey() + reel[1]->Id->GetStringKey() + reel[2]->Id->GetStringKey(), "EAB");

  machine.SetLockMap(false, {{1, 2, SymbolOf('W')}});
  machine.Spin({});
  EXPECT_TRUE(reel[2]->Id->IsWild);
  // An empty list passed with true releases the earlier lock. The strip holds no wild, so the one
  // seen before can only have come from the lock.
  machine.SetLockMap(true, {});
  machine.Spin({});
  EXPECT_FALSE(reel[2]->Id->IsWild);
}

TEST(SlotEngine, GivesUpSteeringAfterTenTries) {
  struct Fussy : SlotsEngine {
    // Turns down every result, since a count that rises from 0 is never below 0; the engine's own
    // limit has to end the spin.
    bool ResultEvaluate(const SpinInput&, const SpinResult&) override { return ++tries < 0; }
    int tries = 0;
  } engine;
  engine.Spin({});
  EXPECT_EQ(engine.tries, 10);
}

TEST(SlotEngine, EachMatcherPaysItsOwnWay) {
  // Lines count from the left: WAA and AWA pay 10 each and BBC pays 1, which makes 21. Ways
  // multiply the matching cells of each reel: in "AAK WAA CKM" the reels hold 2, 2 and 1 that
  // serve as A, so 4 ways pay 40. Two scatters and a wild pay nothing.
  const std::tuple<std::string, std::string, double> cases[] = {
      {"lines", "WAA AWA BBC", 21},   {"lines", "WWW KAA BBB", 100},  // three Bs have no price, and two are not tried
      {"lines", "WAB WBA KKK", 1},    {"ways", "AAA BAL CKM", 20},   {"ways", "AAK WAA CKM", 40},
      {"scatter", "SKK KSK WKS", 50}, {"scatter", "SKK KSK KKW", 0},
  };
  for (const auto& [matcher, rows, payOut] : cases) {
    SmallMachine machine;
    machine.UseMatcher(matcher);
    machine.Rig(rows);
    EXPECT_EQ(machine.Spin({}).PayOutSum, payOut) << matcher << ' ' << rows;
  }
}

class SmallGame : public SlotsGameMain {
 public:
  SmallMachine& Rigged() { return static_cast<SmallMachine&>(*Machine); }

 private:
  void CreateMachine() override { Machine = std::make_unique<SmallMachine>(); }
  // The state alone decides, so a spin asked for while the reels turn is refused and the player's
  // chips play no part.
  bool CheckCanSpin(const SpinInput&) override { return GameMainState == SGMState::ReadingSpin; }

  // The result is taken by value because the routine outlives the call and reads it again after
  // its last wait.
  Routine SpinReels(casino::SpinResult result) override {
    const auto spinners = Owner()->GetAllInTree<SlotReelSpinner>();
    for (const auto& spinner : spinners) spinner->StartSpin(spinner.As<SlotsDropSpinner>() ? 0.6f : 1500);
    // The stops begin at 0.3, 0.6 and 0.9 seconds and take 0.4 each, so the last reel rests at 1.3
    // and the win is added at 1.4. Tests that wait two seconds rely on this.
    for (const auto& spinner : spinners) {
      co_await Wait::Seconds(0.3f);
      spinner->StopSpin(0.4f, false);
    }
    co_await Wait::Seconds(0.5f);
    TotalWinCount += static_cast<std::int64_t>(result.PayOutSum) * LineBetCount();
  }
};

class SlotGame : public FrameworkTest {
 protected:
  SlotGame() {
    RandomHelper::Seed(5);
    AddCasinoComponents(ComponentTable::Current());
    root_ = Build(R"xml(<node name="Slots">
        <node name="Reels">
          <repeat count="2"><node name="Reel" at="$(i * 100) 0" size="100 300"><SlotReelSpinner/></node></repeat>
          <node name="Reel" at="200 0" size="100 300"><SlotsDropSpinner/></node>
        </node>
        <node name="Item" size="100" active="false">
          <Text/><Animation><clip name="Win" loop="true"><track property="scale" keys="0: 1; 1: 2"/></clip></Animation>
        </node>
        <node name="Line" active="false"><Polyline/></node>
        <node name="Bet"><Text/></node><node name="Won"><Text/></node>
        <repeat values="More, Less, Most"><node name="$value" at="$(i * 100) -300" size="80"><Button/></node></repeat>
      </node>)xml");
    game_ = root_->Add<SmallGame>();
    game_->InitGameMain();

    screen_ = std::make_unique<SlotsGameMainUI>(game_, game_);
    screen_->ReelItemTemplates.assign(kSide, root_->Find("Item"));
    screen_->ShowReelItem = [](const Symbol& symbol, const Handle<Node>& item) {
      item->Get<Text>()->SetText(symbol->GetStringKey().substr(0, 1));
    };
    screen_->TotalBetText = root_->Require<Text>("Bet");
    screen_->TotalWinText = root_->Require<Text>("Won");
    screen_->BetAddButton = root_->Require<Button>("More");
    screen_->BetReduceButton = root_->Require<Button>("Less");
    screen_->MaxBetButton = root_->Require<Button>("Most");
    screen_->InitUI();
    screen_->AddInitSpinner(root_->Find("Reels"));
    screen_->InitReelSpinners();
    screen_->InitWinLineEffects(root_->Find("Line"), root_, 50);
    // These chips over three lines make the first bet 10 a line, so a payout of 11 adds 110 to the
    // total win.
    game_->InitLineBets(/*playerChips=*/4500, kSide);
    StepFrames(2);
  }

  /// What the player sees at each place of the window, row by row; a playing win shows in lower case.
  std::string Window() const {
    std::string rows = "... ... ...";
    for (const Handle<Text>& item : root_->Find("Reels")->GetAllInTree<Text>(Search::ActiveOnly)) {
      // Turns a position into a reel and a row: cells are 100 apart and y points up, so (200,
      // -100) becomes (2, 2), the last cell. Places that no item covers keep their dot.
      const Vec2 place = Vec2(0, 1) + item->Owner()->WorldPosition() / Vec2(100, -100);
      if (place.y < -0.5f || place.y > kSide - 0.5f) continue;
      EXPECT_NEAR(place.y, std::round(place.y), 0.001f);
      const char letter = item->GetText().at(0);
      rows[std::lround(place.y) * (kSide + 1) + std::lround(place.x)] =
          item->Require<Animation>()->IsPlaying() ? static_cast<char>(std::tolower(letter)) : letter;
    }
    return rows;
  }

  std::vector<int> ShownLines() const {
    std::vector<int> ids;
    for (const auto& [id, line] : screen_->WinLineEffects) {
      if (line->IsRunning()) ids.push_back(id);
    }
    return ids;
  }

  // Spins to the given outcome. Half a second in, the lines of an earlier win must be gone and the
  // bet button locked; the remaining time lets the reels stop and the win appear.
  void Play(std::string_view rows) {
    game_->Rigged().Rig(rows);
    game_->Spin({});
    StepSeconds(0.5f);
    EXPECT_THAT(ShownLines(), testing::IsEmpty());
    EXPECT_FALSE(screen_->BetAddButton->IsInteractable());
    StepSeconds(1.5f);
  }

  Handle<Node> root_;
  Handle<SmallGame> game_;
  std::unique_ptr<SlotsGameMainUI> screen_;
};

TEST_F(SlotGame, ReelsStopOnTheOutcomeAndEveryKindOfWinIsShown) {
  game_->Rigged().UseMatcher("lines");
  Play("AWA CDE BBK");
  EXPECT_EQ(Window(), "awa CDE bbK");
  EXPECT_THAT(ShownLines(), ElementsAre(0, 2));
  // The line runs through the middle of each reel in the top row and, by the 50 given at setup,
  // past the outer reels on both sides.
  EXPECT_THAT(screen_->WinLineEffects[0]->Points(),
              ElementsAre(Vec2(-50, 100), Vec2(0, 100), Vec2(100, 100), Vec2(200, 100), Vec2(250, 100)));
  EXPECT_EQ(screen_->TotalWinText->GetText(), "110");

  game_->Rigged().UseMatcher("scatter");
  Play("SDE CSK KDS");
  EXPECT_EQ(Window(), "sDE CsK KDs");

  game_->Rigged().UseMatcher("ways");
  Play("ADE CKA KAC");
  EXPECT_EQ(Window(), "aDE CKa KaC");
  EXPECT_THAT(ShownLines(), testing::IsEmpty());
  // The total runs on over the three spins: 110 for the lines, 500 for the scatters and 100 for
  // the single way.
  EXPECT_EQ(screen_->TotalWinText->GetText(), "710");
}

TEST_F(SlotGame, BetButtonsWorkOnlyWithinTheList) {
  EXPECT_EQ(screen_->TotalBetText->GetText(), "30");  // 15 a line lies midway, and the lower bet wins
  EXPECT_FALSE(screen_->BetReduceButton->IsInteractable());
  for (const auto& [button, total] :
       {std::pair{"More", "60"}, {"Most", "3,000"}, {"More", "3,000"}, {"Less", "1,500"}}) {
    Gestures::Tap(root_->Require(button));
    StepFrames(2);
    EXPECT_EQ(screen_->TotalBetText->GetText(), total);
  }
}

TEST_F(SlotGame, ReportsSpinsRefusalsAndTheEndsOfGroups) {
  using enum SGMEvent;
  // The free group starts while the auto spin is still turning, so the auto group is suspended and
  // the extra Spin fails before the first one finishes. The ends of both groups are reported after
  // CheckSpinType.
  std::vector<SGMEvent> events;
  MessageManger::AddEvent(game_.Get(),
                          {SpinStart, SpinFinish, SpinFail, AutoSpinGroupSuspend, AutoSpinGroupFinish,
                           FreeSpinGroupFinish, UserSpinTaskStart, UserSpinTaskFinish},
                          [&](SGMEvent id) { events.push_back(id); });
  const SpinInput input{.SpinType = SlotSpinType::Free, .IsAuto = true};
  game_->StartAutoSpin(1);
  game_->StartFreeSpinGroup(input, 1);
  game_->Spin(input);
  StepSeconds(2);
  game_->CheckSpinType(input);
  StepFrames();
  EXPECT_THAT(events, ElementsAre(SpinStart, AutoSpinGroupSuspend, SpinFail, SpinFinish, UserSpinTaskStart,
                                  UserSpinTaskFinish, AutoSpinGroupFinish, FreeSpinGroupFinish));
}

TEST_F(SlotGame, AReelGathersSpeedStopsHalfWayAndIsNudged) {
  const Handle<SlotReelSpinner> spinner = screen_->ReelSpinners[0];
  const auto lastRowY = [&] { return spinner->GetItemByPosIndex(kSide - 1)->LocalPosition().y; };
  spinner->StartSpin(0, 1000, /*acceleratTime=*/1);
  StepSeconds(0.5f);
  const float halfWay = spinner->Speed();
  StepSeconds(1);
  EXPECT_NEAR(halfWay / spinner->Speed(), 0.5f, 0.05f);

  spinner->StopSpin(0.1f, /*isStopHalf=*/true);
  StepSeconds(0.4f);
  // The bottom row normally rests at -100, and a half stop leaves it half a cell lower. Moving two
  // cells of 100 up then gives -150 + 200 = 50.
  EXPECT_NEAR(lastRowY(), -150, 0.01f);
  spinner->MoveAllItem(2, /*dir=*/1, 0.2f);
  StepSeconds(0.3f);
  EXPECT_NEAR(lastRowY(), 50, 0.01f);
}

TEST_F(SlotGame, ACascadeLetsTheRestFall) {
  Play("ABC DEK CDE");
  const auto spinner = root_->GetInTree<SlotsDropSpinner>();
  // Position 1 of the third reel holds the K. Once it is gone, C falls one row onto E, and the top
  // place stays empty.
  spinner->RemoveItemByPos({1});
  EXPECT_EQ(spinner->DropDownBottom(0.3f), 2);
  StepSeconds(0.4f);
  EXPECT_EQ(Window(), "AB. DEC CDE");
}

}  // namespace
}  // namespace casino
