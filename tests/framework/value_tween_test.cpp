/*
 * Starts integer and colour tweens on one host node and compares the exact list of values their
 * callbacks report.
 */
#include "framework/tweens/value_tween.h"

#include <gmock/gmock.h>

#include "support/scene_test.h"

namespace {

using testing::ElementsAre;

class ValueTween : public SceneTest {
 protected:
  static constexpr int kFinished = -1;

  void CountToTen(float seconds) {
    SampleTweenVaule::IntTween(
        host, 0, 10, seconds, [this](int n) { seen.push_back(n); }, [this] { seen.push_back(kFinished); });
  }

  Handle<Component> host = Node::Create("Host")->Add<Component>();
  std::vector<int> seen;
};

TEST_F(ValueTween, ReportsTheStartAtOnceAndFinishesOnTheTarget) {
  StepFrames();
  // Each frame covers 0.4 of the way: 4, then 8, then 12 held at 10. The remaining two of the five
  // frames report nothing more.
  CountToTen(2.5f * kFrameSeconds);
  EXPECT_THAT(seen, ElementsAre(0));
  StepFrames(5);
  EXPECT_THAT(seen, ElementsAre(0, 4, 8, 10, kFinished));

  seen.clear();
  CountToTen(0);
  EXPECT_THAT(seen, ElementsAre(10, kFinished));
}

TEST_F(ValueTween, NeverFinishesOnAnInactiveHost) {
  CountToTen(1);
  host->Owner()->SetActive(false);
  // The host is inactive by now, so this tween jumps straight to 10. Neither it nor the one begun
  // earlier reports kFinished.
  CountToTen(1);
  StepSeconds(2);
  EXPECT_THAT(seen, ElementsAre(0, 10));
}

TEST_F(ValueTween, AColourMovesOnlyTheChannelsOfItsMode) {
  std::vector<Color> colours;
  for (const auto mode : {ColorTweenMode::All, ColorTweenMode::RGB, ColorTweenMode::Alpha}) {
    SampleTweenVaule::ColorTween(
        host, kWhite, kClear, 0, [&](Color colour) { colours.push_back(colour); }, {}, mode);
  }
  // kClear is black with alpha 0, so RGB alone gives opaque black.
  EXPECT_THAT(colours, ElementsAre(kClear, kBlack, kWhite.WithAlpha(0)));
}

}  // namespace
