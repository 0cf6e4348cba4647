/*
 * Tests the gems paid for invited players, whose ids a fake service holds as a JSON list that the
 * game reads after logging in.
 */
#include <gmock/gmock.h>

#include "play/lobby/lobby_test.h"
#include "support/fake_user_service.h"

namespace {

class InviteTest : public LobbyTest {
 protected:
  void SetInvited(const char* ids) { service_.SetValue(FakeUserService::kPlayerId, "InviteUsers", ids); }

  void LogIn() {
    StartAtMap({.settings = service_.Settings()}).Allow("conect server successful");
    Game().Allow("InviteUsers");
    Game().Step(kSettleSeconds);
  }

  FakeUserService service_;
};

TEST_F(InviteTest, TheGemsAreSavedAtOnceAndShownWhenThePopupCloses) {
  SetInvited(R"(["a","b","c"])");
  LogIn();
  EXPECT_THAT(Game().Text("RewadTip/**/TipText"), testing::StartsWith("You get 45 gems"));
  // Three ids at 15 gems each: 100 + 45. The save has them at once, while the counter waits for
  // the popup.
  EXPECT_EQ(Gems(), 145);
  EXPECT_EQ(GemsShown(), "100");

  Dismiss("RewadTip", "Ok");
  Game().Step(kSettleSeconds);
  EXPECT_EQ(Gems(), 145);
  EXPECT_EQ(GemsShown(), "145");
}

TEST_F(InviteTest, AListThatCannotBeEmptiedPaysForEachPlayerOnce) {
  // Writes to the list fail, so "a" is still in it at the next login and must not be paid again.
  // Adding "b" then pays 15 more, 115 to 130.
  service_.Misbehave(R"("Key":"InviteUsers","Value")", {.status = 500});
  SetInvited(R"(["a"])");
  LogIn();
  EXPECT_EQ(Gems(), 115);

  LogIn();
  EXPECT_FALSE(Game().Has("RewadTip"));
  SetInvited(R"(["a","b"])");
  ReopenMap();
  EXPECT_EQ(Gems(), 130);
}

}  // namespace
