/*
 * Drives the overlay singleton and the top bar through simulated time, on the stage that the base
 * fixture builds. The tests look up nodes by their path under the UI root and collect callbacks by
 * name in one list. Comparing that whole list checks the order of the callbacks, and also that
 * none came twice or came when it should have been dropped.
 */
#include <gmock/gmock.h>

#include "data/player/player_game_data.h"
#include "framework/messages/message_bus.h"
#include "ui/overlay/tip_manager.h"
#include "ui/top_bar/avatar_widget.h"
#include "ui/top_bar/top_bar.h"
#include "ui/ui_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class OverlayTest : public UiTest {
 protected:
  // The callback keeps its own copy of the name but points back to the fixture, so it must not be
  // called after the test has ended.
  Callback<> Note(const std::string& event) {
    return [this, event] { events_.push_back(event); };
  }
  // Counts whatever hangs under the node that holds flying icons and texts, so zero means that
  // they have all been cleared away.
  static int InTheAir() { return At("TipManagerUI/TempObj")->ChildCount(); }

  // The base constructor has set the stage by the time this is initialised.
  TipUIManagerCtrl& overlay_ = TipUIManagerCtrl::I();
  std::vector<std::string> events_;
};

TEST_F(OverlayTest, AMessageShutsOutOthersUntilItHasGone) {
  overlay_.ShowErrorTip("First", Note("first"));
  // Asked for while the first message is up, this one is dropped and not queued: its name never
  // reaches the list.
  overlay_.ShowAskWindow("", "Second", Note("second"));
  StepSeconds(kSettleSeconds);
  EXPECT_EQ(TextAt("TipManagerUI/ErrorTip/Content/TipInfo"), "First");
  EXPECT_FALSE(Shows("TipManagerUI/ErrorTip/Content/Buttons/Yes"));
  Tap("TipManagerUI/ErrorTip/Content/Buttons/OK");
  // The second tap falls while the message is closing and must not run the callback again.
  Tap("TipManagerUI/ErrorTip/Content/Buttons/OK");
  StepSeconds(kSettleSeconds);

  overlay_.ShowCancelAskWindow("", "Third", Note("yes"), Note("no"), Note("close"));
  StepSeconds(kSettleSeconds);
  Tap("TipManagerUI/ErrorTip/Content/Close");
  StepSeconds(kSettleSeconds);
  EXPECT_THAT(events_, ElementsAre("first", "close"));
}

TEST_F(OverlayTest, HidingASpinnerCancelsItsTimeOut) {
  overlay_.ShowLoading(true, Note("cancelled"), 1);
  overlay_.ShowLoading(false);
  overlay_.ShowLoading(true, Note("late"), 2);
  // This moment lies between the two time-outs of 1 s and 2 s. Had the hidden spinner kept its
  // own, the new one would vanish at 1 s and "cancelled" would be noted.
  StepSeconds(1.5f);
  EXPECT_TRUE(Shows("TipManagerUI/Loading"));
  StepSeconds(1);
  EXPECT_FALSE(Shows("TipManagerUI/Loading"));
  EXPECT_THAT(events_, ElementsAre("late"));
}

TEST_F(OverlayTest, CloudsStopPressesUntilTheyHaveParted) {
  const Handle<Node> bar = AddTopBar();
  TopBarCtrl::I()->InitShowToSet(Note("pressed"));
  // The clouds are told to close again 0.2 s into parting. The callback of the parting that was
  // cut short must still run, and before that of the closing.
  overlay_.SenceSwapAniHidden(Note("overtaken"));
  StepSeconds(0.2f);
  overlay_.SenceSwapAniShow(Note("covered"));
  StepSeconds(1);
  // This press must be swallowed. "pressed" appears once in the list, after "clear".
  Gestures::Tap(bar->Require("Set"));
  EXPECT_TRUE(overlay_.IsSwapScencing);

  overlay_.SenceSwapAniHidden(Note("clear"));
  StepSeconds(kSettleSeconds);
  Gestures::Tap(bar->Require("Set"));
  EXPECT_FALSE(overlay_.IsSwapScencing);
  EXPECT_THAT(events_, ElementsAre("overtaken", "covered", "clear", "pressed"));
}

TEST_F(OverlayTest, BurstsOfEveryKindAndPathLandAndFinish) {
  const Vec2 goal(400, 100);
  int landed = 0;
  for (const auto& kind : NamesOf(FlyObjType())) {
    // The remainder spreads the kinds over the move types 0 to 2.
    TipUIManagerCtrl::MultipleFlyObj(kind.value, {}, goal, 10)
        .SetMoveType(static_cast<FlyMoveType>(static_cast<int>(kind.value) % 3))
        .SetPerFinish(
            [&](int, const Handle<Node>& icon) { landed += glm::distance(icon->WorldPosition(), goal) < 0.1f; })
        .SetCallBack(Note("finished"))
        .Start();
  }
  StepSeconds(2.3f);
  // Each of the six kinds has brought seven icons to within 0.1 of the goal, yet no burst has
  // reported its end. The six reports follow within the next 0.2 s.
  EXPECT_EQ(landed, 6 * 7);
  EXPECT_THAT(events_, IsEmpty());
  StepSeconds(0.2f);
  EXPECT_EQ(events_.size(), 6u);
  EXPECT_EQ(InTheAir(), 0);
}

TEST_F(OverlayTest, AStraightClimbBowsToTheRight) {
  TipUIManagerCtrl::MultipleFlyObj(FlyObjType::Coin, {}, {0, 300}, 1).Start();
  StepSeconds(0.5f);
  // With start and goal on one vertical line, the sideways offset can come only from the bow. Near
  // the middle x hardly changes from frame to frame while y changes fast, hence the wider
  // tolerance for y.
  const Vec2 halfway = At("TipManagerUI/TempObj/Coin")->WorldPosition();
  EXPECT_NEAR(halfway.x, 50, 1);
  EXPECT_NEAR(halfway.y, 150, 11);
}

TEST_F(OverlayTest, TheHandLiesTowardTheMiddle) {
  overlay_.ShowTipHand({400, -225});
  // The hand lies on the opposite side of the marked point, mirrored on both axes, when that point
  // is at the lower right.
  EXPECT_EQ(At("TipManagerUI/HandTip/Hand")->LocalPosition(), -At("TipManagerUI/HandTip/SrcPos")->LocalPosition());
  // The copy is independent of the shared hand: it stays when that one is hidden, and it does not
  // take over its mirroring.
  const Handle<Node> copy = overlay_.GetHandTip(At(""), {});
  overlay_.HiddenHandTip();
  EXPECT_TRUE(copy->IsActive());
  EXPECT_EQ(copy->Require("Hand")->Scale(), Vec2(1, 1));
}

TEST_F(OverlayTest, RewardsFlyToTheTopBarAndLaterPopupsWaitTheirTurn) {
  const Handle<Node> bar = AddTopBar();
  overlay_.ShowRewardTip("", {{ItemType::Coin, 1500}, {ItemType::BingoTool, 1}}, Note("coins"));
  StepSeconds(kSettleSeconds);
  EXPECT_EQ(TextAt("TipManagerUI/RewadTip/Content/ToolItems"), "1,500");
  Tap("TipManagerUI/RewadTip/Content/Ok");
  Tap("TipManagerUI/RewadTip/Content/Ok");
  // A second tap on the button must not send the rewards off again.
  EXPECT_EQ(InTheAir(), 2);

  overlay_.ShowRewardTip("", {{ItemType::Coin, 1}, {ItemType::BounsPool, 12}}, Note("bonus"));
  // The target disappears while the rewards are in flight. They must still finish, or "coins"
  // would not be noted and the waiting popup would never open.
  bar->Destroy();
  StepSeconds(1.5f + kSettleSeconds);
  EXPECT_THAT(events_, ElementsAre("coins"));
  EXPECT_EQ(TextAt("TipManagerUI/RewadTip/Content/HourlBouns"), "Hourly Bonus +12");
  Tap("TipManagerUI/RewadTip/Content/Ok");
  StepSeconds(kSettleSeconds);
  EXPECT_THAT(events_, ElementsAre("coins", "bonus"));
  EXPECT_FALSE(Shows("TipManagerUI/RewadTip"));
}

TEST_F(OverlayTest, OnlyTheNewestBarCountsAndShowsTheChange) {
  const Handle<TopBarCtrl> behind = AddTopBar()->Get<TopBarCtrl>();
  const Handle<TopBarCtrl> front = AddTopBar()->Get<TopBarCtrl>();
  PDM::ChangeCoin(1500);
  StepSeconds(0.2f);
  // The covered bar jumps straight to the new sum, while the one in front is still counting up to
  // it.
  EXPECT_EQ(behind->CoinText->GetText(), "11,500");
  EXPECT_NE(front->CoinText->GetText(), "11,500");
  StepSeconds(0.5f);
  EXPECT_EQ(front->CoinText->GetText(), "11,500");
  EXPECT_EQ(InTheAir(), 1);
  EXPECT_EQ(TextAt("TipManagerUI/TempObj"), "+1,500");

  front->Owner()->Destroy();
  // Destroying the newest bar hands its role back to the one behind.
  EXPECT_EQ(TopBarCtrl::I(), behind);
  StepSeconds(1);
  EXPECT_EQ(InTheAir(), 0);
}

TEST_F(OverlayTest, AnAvatarFollowsOnlyTheLocalPlayer) {
  const auto own = AddTopBar()->GetInTree<PlayerHeadPicCtrl>();
  const auto other = AddTopBar()->GetInTree<PlayerHeadPicCtrl>();
  other->InitAndLevel("friend", "01", "30");
  // The stored level is set before the message goes out, so both tell of level 2. The friend's
  // picture must ignore them.
  PlayerGD::w().PlayerLevel = 2;
  MessageManger::SendMessage(ProjectMessage::PlayerLevelUp, LevelChange{1, 2});
  StepFrames(2);
  EXPECT_EQ(own->LevelText->GetText(), "Lv 2");
  EXPECT_EQ(other->LevelText->GetText(), "Lv 30");
}

}  // namespace
