// The lesson of the first round, and the ways in which the round can end under it.
#include <gmock/gmock.h>

#include "data/player/player_options.h"
#include "defs/project_message.h"
#include "framework/messages/message_bus.h"
#include "framework/tutorial/tutorial.h"
#include "platform/ui/graphics/text.h"
#include "play/round/round_play_test.h"
#include "round_engine/round/call_number_manager.h"

namespace {

// The lesson runs through Step15, Step14 with the settings open, one Step4 for each guided daub,
// and Step7 at the end if a second card keeps the round going. Each helper takes it up to a
// certain step, and each test then ends the round in its own way.
class GuidedRound : public RoundPlayTest {
 protected:
  /// Up to the look at the settings.
  void OpenSettingsStep(int cards) {
    StartAtMap();
    TouristGuideManager::SetJumpGreenTourguide(false);
    // Both are switched on so that the tests can show the lesson overriding them: auto daub would
    // otherwise take the guided numbers itself.
    PlayerGOD::w().IsAutoSelect = PlayerGOD::w().IsShowAutoSelect = true;
    StartRound({.cards = cards});
    EndStep("Step15");
    Game().Wait("Step14/**/Next");
  }

  void StartLesson(int cards) {
    OpenSettingsStep(cards);
    EndStep("Step14");
  }

  // The pause gives Next time to accept a press, as controls ignore one that comes just when they
  // appear. Waiting for the step to go keeps a following call for the same step from pressing the
  // old one again.
  void EndStep(const std::string& step) {
    Game().Wait(step + "/**/Next");
    Game().Step(0.6);
    // The running number keeps the pictures of repeated steps apart: after Step15 and Step14, the
    // first two daubs give Step4-3 and Step4-4.
    Shot(step + "-" + std::to_string(++stepsEnded_));
    Game().Tap(step + "/**/Next");
    Game().WaitGone(step);
  }

  void Daub(int times) {
    for (int i = 0; i < times; ++i) EndStep("Step4");
  }

  void ExpectSummaryWithoutTheLesson() {
    LeaveRound();
    EXPECT_TRUE(Game().Has("SummaryUI"));
    EXPECT_FALSE(Game().Has("Step4") || Game().Has("Step7"));
  }

 private:
  int stepsEnded_ = 0;
};

TEST_F(GuidedRound, FourDaubsWinTheFirstCardsMiddleColumn) {
  StartLesson(2);
  EXPECT_FALSE(Game().Has("ToolUI/**/AutoSelect"));
  EXPECT_FALSE(Engine().IsAutoSelect());
  Daub(4);
  Game().Step(60);
  EXPECT_FALSE(IsOver()) << "the last step is in no hurry";
  // Columns count from 0, so 2 is the middle one. Its fifth cell is the free centre, which is why
  // four daubs fill it.
  EXPECT_TRUE(std::ranges::all_of(Card().GetVertNodes(2), &BingoNode::IsSelect));
  EXPECT_THAT(Bingos(), testing::ElementsAre(1, 0));
  // The minute spent on the last step must not have brought another ball.
  EXPECT_EQ(CallNumberManager::I().AleryCallNumbers().size(), 4u);

  EndStep("Step7");
  ExpectSummaryWithoutTheLesson();
}

TEST_F(GuidedRound, TheCountOfBallsLeftIsTrueFromTheStart) {
  OpenSettingsStep(1);
  EXPECT_EQ(Game().Text(Bar("NumberLeftCount")), "4");
  EndStep("Step14");
  // The first of the lesson's four numbers has been called by the time its step appears, which
  // leaves three.
  Game().Wait("Step4/**/Next");
  EXPECT_EQ(Game().Text(Bar("NumberLeftCount")), "3");
}

TEST_F(GuidedRound, NoNumberButTheGuidedOneIsShownAsDaubable) {
  StartLesson(2);
  // The lesson's numbers come from the first card, and the second card has some of them too.
  std::vector<Handle<Text>> numbers;
  for (const Handle<Node>& card : {Game().Require("Card0"), Game().Require("Card1")}) {
    for (const Handle<Text>& number : card->GetAllInTree<Text>()) numbers.push_back(number);
  }
  // Reads the colours in a fixed order, so that two readings can be compared as a whole. A text
  // that has been removed meanwhile gives a default colour.
  const auto inks = [&] {
    std::vector<Color> colours;
    for (const Handle<Text>& number : numbers) colours.push_back(number ? number->GetColor() : Color{});
    return colours;
  };
  const std::vector<Color> resting = inks();
  for (int call = 0; call < 3; ++call) {
    Daub(1);
    // Looks at every frame for two seconds, since a flash could begin and end between two wider
    // checks.
    for (double seconds = 0; seconds < 2; seconds += 1.0 / Driver::kFramesPerSecond) {
      Game().Step();
      ASSERT_EQ(inks(), resting) << "a number flashed after daub " << call + 1;
    }
  }
}

TEST_F(GuidedRound, TheSettingsStandClearOfTheGuidesWords) {
  OpenSettingsStep(2);
  Game().Step(1);
  const NodeReport ribbon = NodeReport::Of(*Game().Require("GameSetUI/Content/Ribbon"));
  const NodeReport dialog = NodeReport::Of(*Game().Require("GameSetUI/Content"));
  const NodeReport speech = NodeReport::Of(*Game().Require("Step14/**/Speech"));
  EXPECT_GE(ribbon.topLeft.y, 0) << "the title is in the window";
  // Heights grow downwards, so the top plus the height is the dialog's lower edge.
  EXPECT_LT(dialog.topLeft.y + dialog.size.y, speech.topLeft.y) << "the dialog ends above the guide's words";
}

TEST_F(GuidedRound, TheBackKeyLeavesTheSettingsThatTheGuideShows) {
  OpenSettingsStep(2);
  Game().PressKey(Key::Back);
  Game().Step(2);
  // The key may close neither the settings nor the step, and the lesson must still go on from
  // there.
  EXPECT_TRUE(Game().Has("GameSetUI") && Game().Has("Step14"));
  EndStep("Step14");
  Game().Wait("Step4/**/Next");
}

TEST_F(GuidedRound, ASingleCardsBingoEndsTheLessonEarly) {
  StartLesson(1);
  // The fourth daub completes the only card, so the round ends without a Step7 to press.
  Daub(4);
  ExpectSummaryWithoutTheLesson();
}

TEST_F(GuidedRound, TimeCanRunOutOnTheLastDaub) {
  StartLesson(2);
  // Leaves the fourth daub's step open. Unlike the last step, it does not hold the round up for
  // ever.
  Daub(3);
  Game().WaitUntil("the time to run out", IsOver, 40);
  ExpectSummaryWithoutTheLesson();
}

TEST_F(GuidedRound, QuittingBetweenTwoDaubsCallsNoFurtherNumber) {
  StartLesson(2);
  Daub(1);
  MessageManger::SendMessage(ProjectMessage::QuitGameIn);
  LeaveRound();
  Game().Wait("LevelMapUI");
  // Only the number of the first daub: the quit has to stop the call that would have followed it.
  EXPECT_EQ(CallNumberManager::I().AleryCallNumbers().size(), 1u);
}

}  // namespace
