#include <gmock/gmock.h>

#include "play/lobby/lobby_test.h"
#include "support/test_server.h"

namespace {

/// Logged in to a user service that holds three invited players.
class InviteTest : public LobbyTest {
 protected:
  InviteTest() {
    server_.Serve("/api/UserData/Register", {.body = R"({"SC":1,"A":{"UniqueId":"u","UserId":"7","InviteCode":"c"}})"});
    server_.Serve("/api/UserData/GetValue", {.body = R"({"SC":1,"A":{"InviteUsers":"[\"a\",\"b\",\"c\"]"}})"});
    for (const char* path : {"UserEvent/", "UserData/SetValue", "UserData/SetValues", "UserData/GetValues"}) {
      server_.Serve(std::string("/api/") + path, {.body = R"({"SC":1})"});
    }
    StartAtMap({.settings = {"localUserServer=127.0.0.1", "userServerPort=" + std::to_string(server_.Port())}});
    Game().Allow("conect server successful");
    // The first map asks before the login has gone through.
    Game().Allow(R"("UserId":"","Key":"InviteUsers")");
    Game().Step(kSettleSeconds);
  }

  TestServer server_;
};

TEST_F(InviteTest, TheGemsAreSavedAtOnceAndShownWhenThePopupCloses) {
  ReopenMap();
  EXPECT_THAT(Game().Text("RewadTip/**/TipText"), testing::StartsWith("You get 45 gems"));
  EXPECT_EQ(Gems(), 145);
  EXPECT_EQ(GemsShown(), "100");

  Dismiss("RewadTip", "Ok");
  Game().Step(kSettleSeconds);
  EXPECT_EQ(Gems(), 145);
  EXPECT_EQ(GemsShown(), "145");
}

}  // namespace
