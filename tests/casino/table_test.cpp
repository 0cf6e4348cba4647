/*
 * Tests the parts of a casino table, namely chip heaps, a wheel and a playing card, each built
 * from a small scene. A test gives a command, lets frames or seconds pass so that it takes effect,
 * and then reads the state of the nodes.
 */
#include <limits>

#include <gmock/gmock.h>

#include "casino/components.h"
#include "casino/table/chips.h"
#include "casino/table/playing_cards.h"
#include "casino/table/wheel.h"
#include "platform/layout/component_table.h"
#include "support/framework_test.h"

namespace casino {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Table : public FrameworkTest {
 protected:
  Table() { AddCasinoComponents(ComponentTable::Current()); }

  static Handle<ChipsHeapCtrl> BuildHeap(int stacks, int maxCount) {
    return Build("<node name='Heap'><ChipsHeapCtrl/><repeat count='" + std::to_string(stacks) +
                 "'><node name='Stack'><ChipColumnCtrl maxCount='" + std::to_string(maxCount) +
                 "'/><node name='Chip' active='false'/></node></repeat></node>")
        ->Get<ChipsHeapCtrl>();
  }

  static std::vector<int> Heights(const Handle<ChipsHeapCtrl>& heap) {
    StepFrames(2);
    // Heights come after two frames, so only the last amount given before them shows. A stack's
    // tree includes the stack itself, hence the 1 taken off, and a hidden stack leaves no entry at
    // all.
    std::vector<int> heights;
    for (const Handle<Node>& stack : heap->Owner()->Children()) {
      if (stack->IsActive()) heights.push_back(static_cast<int>(stack->Tree(Search::ActiveOnly).size()) - 1);
    }
    return heights;
  }
};

TEST_F(Table, AHeapShowsTheLatestAmountAtAFittingScale) {
  const auto heap = BuildHeap(5, 10);
  heap->ShowValue(777);
  heap->ShowValue(100);
  EXPECT_THAT(Heights(heap), ElementsAre(1, 1, 5));

  heap->ShowValue(1'000'000);
  // The figures fit chips of 100, 50, 25, 5 and 1, here worth a thousand times as much: 900 + 50 +
  // 25 + 20 + 5 = 1000. Ten of each make 1810, the limit before scaling.
  EXPECT_THAT(Heights(heap), ElementsAre(9, 1, 1, 4, 5));
  EXPECT_EQ(heap->GetMaxValue(), 1'810'000);

  heap->ShowValue(std::numeric_limits<std::int64_t>::max());
  EXPECT_THAT(Heights(heap), testing::Not(IsEmpty()));
  heap->ShowValue(0);
  EXPECT_THAT(Heights(heap), IsEmpty());

  heap->SetColumnCount(6);
  EXPECT_EQ(heap->GetMaxValue(), 1810);
}

TEST_F(Table, AHeapThatCanHoldNothingShowsNothing) {
  for (const auto& heap : {BuildHeap(0, 10), BuildHeap(3, 0)}) {
    heap->ShowValue(5);
    EXPECT_THAT(Heights(heap), IsEmpty());
  }
}

TEST_F(Table, EvenStacksGrowWithTheShare) {
  const auto heap = BuildHeap(3, 10);
  // The share of the range sets the height, held between 1 and 10: 50 of 100 gives 5, and 900
  // gives 10. A range of no width has no share, so reaching it gives a full stack and missing it a
  // single chip.
  for (const auto& [value, min, max, height] :
       {std::tuple{0, 0, 100, 1}, {50, 0, 100, 5}, {900, 0, 100, 10}, {5, 5, 5, 10}, {4, 5, 5, 1}}) {
    heap->ShowFixColumnValue(value, min, max);
    EXPECT_THAT(Heights(heap), ElementsAre(height, height, height)) << value;
  }
}

TEST_F(Table, TheWheelTurnsAllTheWayToItsSectorAndIgnoresASecondSpin) {
  const Handle<Node> root = Build("<node name='Wheel'><WheelCtrl/><node name='WheelContent'/></node>");
  const auto wheel = root->Get<WheelCtrl>();
  int finished = 0;
  wheel->SpinWheel(90, 4, [&] { ++finished; });
  wheel->SpinWheel(10, 1, [&] { finished += 10; });
  StepSeconds(4.1f);
  EXPECT_EQ(finished, 1);
  // -1710 is 90 less five turns of 360, so the wheel makes more than four turns and still rests at
  // 90.
  EXPECT_FLOAT_EQ(root->Child(0)->Rotation(), -1710);

  for (int sector = 0; sector < 7; ++sector) {
    wheel->SpinWheelToIndex(7, sector, 1);
    StepSeconds(1.1f);
    EXPECT_EQ(wheel->GetWheelIndex(7), sector);
  }
}

TEST_F(Table, ACardTurnsOverAndBack) {
  const Handle<Node> root = Build(R"(<node name="Card"><TexasPukerCtrl/>
      <Animation><clip><track path="Poker/Face" property="active" keys="0: false; 0.5: true; 1: true"/></clip></Animation>
      <node name="Poker"><node name="Back"><Image/></node><node name="Face"><Image/></node></node></node>)");
  const auto card = root->Get<TexasPukerCtrl>();
  const Handle<Node> face = root->Find("Poker/Face");
  card->SetBackAndFace(true);
  EXPECT_FALSE(face->IsActive());
  // At speed 4 the 0.3 seconds cover 1.2 of the clip, well past the key at 0.5 that shows the
  // face. At speed 1 they would not reach it.
  card->ShowFace(4);
  StepSeconds(0.3f);
  EXPECT_TRUE(face->IsActive());
  card->ShowBack(1);
  StepSeconds(1.1f);
  EXPECT_FALSE(face->IsActive());

  // Neither a light nor a clip on "Poker" is required.
  card->ShowLight(true);
  card->ShowBackAndFace(false);
}

}  // namespace
}  // namespace casino
