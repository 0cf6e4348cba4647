/*
 * Checks that a tutorial step is shown with its target, announced and remembered, and what happens
 * to the progress of a tutorial that is broken off or skipped. Steps are started by number, their
 * screens come from the folder given to Init, and their state is read and set through the shared
 * tutorial functions.
 */
#include "framework/tutorial/tutorial.h"

#include <gmock/gmock.h>

#include "framework/messages/message_bus.h"
#include "framework/screens/ui_manager.h"
#include "framework/test_assets.h"
#include "support/framework_test.h"

using testing::ElementsAre;
using testing::Pair;
using namespace TouristGuideCode;
using namespace TouristGuideManager;

namespace {

struct Lobby : Component, ITouristGuide {
  void StartGuide(int, TouristGuideUICtrl&) override { ADD_FAILURE() << "only step screens call this"; }
  void EndGuide(int, TouristGuideUICtrl&) override { ADD_FAILURE() << "only step screens call this"; }
};

class TutorialTest : public FrameworkTest {
 protected:
  TutorialTest() {
    UseTestAssets(/*bundleMode=*/false);
    // The list holds the steps that skipping must leave unfinished.
    Init("Tests/Stack/Steps/", {5});
  }
};

TEST_F(TutorialTest, AStepIsBoundAnnouncedAndNotShownAgainOnceFinished) {
  const Handle<Lobby> lobby = Node::Create("Lobby")->Add<Lobby>();
  std::vector<std::pair<TouristGuideEvent, int>> events;
  MessageManger::AddEvent(&events, {TouristGuideEvent::Start, TouristGuideEvent::Finish},
                          [&](TouristGuideEvent id, int step) { events.emplace_back(id, step); });
  ToristGuide(3, lobby);
  // The step's screen is there only after a frame, so it cannot be looked up straight after the
  // request.
  StepFrames();
  const auto step = Scene::FindComponent<TouristGuideUICtrl>();
  EXPECT_EQ(step->TouristGuideUI(), lobby.Get());

  SetTouristGuideState(step->nowTouristGuideIndex, FinishTorist);
  UIManager::I().Close(step->myToutistUIAsset, /*isDestroy=*/true);
  // Step 3 is recorded as finished, so this request must open nothing and add no second Start
  // event.
  ToristGuide(3, lobby);
  StepFrames(3);
  EXPECT_THAT(events, ElementsAre(Pair(TouristGuideEvent::Start, 3), Pair(TouristGuideEvent::Finish, 3)));
}

TEST_F(TutorialTest, ABrokenOffTutorialRestartsButASkippedOneDoesNot) {
  SetTouristGuideState(1, FinishTorist);
  // Step 1 is finished but the tutorial as a whole is not, so the check clears the progress and it
  // starts over.
  CheckTorideAllFinishAndClearn(11);
  EXPECT_EQ(GetTouristGuideState(1), UnFinishTorist);

  // After skipping, the same check leaves step 1 finished, while step 5 stays open because it was
  // listed in Init.
  JumpTouristGuide();
  CheckTorideAllFinishAndClearn(11);
  EXPECT_EQ(GetTouristGuideState(1), FinishTorist);
  EXPECT_EQ(GetTouristGuideState(5), UnFinishTorist) << "a protected step";
}

}  // namespace
