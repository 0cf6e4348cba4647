/*
 * Checks the rank boards against a fake user service that supplies the points, names and pictures.
 * Players are usually added first, then LogIn connects the game and Open or Choose brings up a
 * board. Rows are found by the points they show, since scrolling gives a row to another player. A
 * last test checks the wording of the time left without starting the game.
 */
#include "lobby/social/rank_screen.h"

#include "data/codec/encrypt_helper.h"
#include "data/files/file_helper.h"
#include "defs/project_define.h"
#include "platform/ui/graphics/image.h"
#include "play/lobby/lobby_test.h"
#include "services/player/game_manager.h"
#include "support/fake_user_service.h"

namespace {

constexpr char kRows[] = "RankBodyList";

class RankScreenTest : public LobbyTest {
 protected:
  void LogIn() {
    StartAtMap({.settings = service_.Settings()});
    Game().Allow("conect server successful");
    Game().Step(kSettleSeconds);
  }

  void Open() {
    Game().Tap("Bottom/Activities");
    Arrive("RankUI");
  }

  void Choose(const std::string& board) {
    Game().Tap("Menus/" + board);
    Game().Step(kSettleSeconds);
  }

  // The id is made from the points alone, so 5 points give "p5". Two players with equal points
  // would share one id and overwrite each other's name and picture, even on different boards.
  void AddPlayer(const std::string& board, int points, const std::string& name, const std::string& headPic = "01") {
    const std::string id = "p" + std::to_string(points);
    service_.SetPoints(board, id, points);
    service_.SetValue(id, "Name", name);
    service_.SetValue(id, "HeadPic", headPic);
  }

  /// The path of a part of the row that shows those points.
  std::string InRow(const std::string& points, const std::string& part) {
    // Looks among the rows that exist now, and compares the points as displayed, with "1,008" for
    // 1008. The path goes by the node's id, so it stays with that one row though its siblings have
    // the same parts.
    for (const Handle<Node>& row : Game().Require(kRows)->Children()) {
      const std::string path = '@' + std::to_string(row->Id()) + '/';
      if (Game().Text(path + "BingoCount") == points) return path + part;
    }
    // Throwing keeps a check such as "has no avatar" from passing just because the row is absent.
    throw DriverError("no row shows " + points);
  }

  bool HasAvatar(const std::string& points) {
    const Handle<Node> icon = Game().Require(InRow(points, "HeadPicBox/HeadPicIcon"));
    // A row without a picture of its own shows a sprite whose name ends this way.
    return !icon->Require<Image>()->GetSprite()->name.ends_with("stranger");
  }

  long TopListRequests() const {
    // Counts the requests for any board, since the board is not looked at.
    return std::ranges::count_if(
        service_.Requests(), [](const auto& request) { return request.body.find("GetRankTop") != std::string::npos; });
  }

  FakeUserService service_;
};

TEST_F(RankScreenTest, OfflineItSaysWhyTheBoardsAreEmpty) {
  StartAtMap().Step(kSettleSeconds);
  Open();
  Shot("ranks-offline");
  for (const char* board : {"Weekly", "Monthly", "Daily"}) {
    Choose(board);
    EXPECT_TRUE(Game().Has("OfflineNotice")) << board;
    EXPECT_FALSE(Game().Has("SelfRank"));
  }
  Dismiss("RankUI", "CloseButton");
}

TEST_F(RankScreenTest, ShowsEachBoardAndAsksAgainOnlyWhenItsCacheHasRunOut) {
  // Eight players stand above the own player's 3 points, which makes the own rank 9. The third
  // highest has 1006 points and gets a medal in place of a number, and 1005 is the first row with
  // a number, 4.
  for (int points = 1001; points <= 1008; ++points) AddPlayer("Daily", points, "Ann " + std::to_string(points - 1000));
  service_.SetPoints("Daily", FakeUserService::kPlayerId, 3);
  AddPlayer("Weekly", 5, "Bob");
  LogIn();
  // 5400 seconds are one hour and a half, shown below as "1H, 30M".
  VQGameManager::I().rankInfos[RankType::Daily] = {0, 5400};
  Open();
  Shot("ranks");
  EXPECT_EQ(Game().Text(InRow("1,008", "Name")), "Ann 8");
  EXPECT_TRUE(Game().Has(InRow("1,006", "RankMark/Medal3")));
  EXPECT_FALSE(Game().Has(InRow("1,006", "Rank")));
  EXPECT_EQ(Game().Text(InRow("1,005", "Rank")), "4");
  EXPECT_EQ(Game().Text("SelfRank"), "9");
  EXPECT_EQ(Game().Text("ResetTime"), "1H, 30M");

  Choose("Weekly");
  EXPECT_EQ(Game().Require(kRows)->ChildCount(), 1);
  Choose("Monthly");
  EXPECT_TRUE(Game().Has("EmptyNotice"));
  EXPECT_FALSE(Game().Has("ResetTime"));
  Choose("Daily");
  // Four boards were shown but three lists requested: the second look at Daily was served from the
  // cache.
  EXPECT_EQ(TopListRequests(), 3);

  AddPlayer("Weekly", 6, "Cy");
  // After 200 seconds the cached Weekly list no longer counts, so Cy appears, and the own player
  // comes third after Cy and Bob.
  Game().AdvanceClock(200);
  Game().Step(kSettleSeconds);
  Choose("Weekly");
  EXPECT_EQ(Game().Text(InRow("6", "Name")), "Cy");
  EXPECT_EQ(Game().Text("SelfRank"), "3");
}

TEST_F(RankScreenTest, ARecycledRowKeepsNothingOfItsFormerPlayer) {
  for (int points = 1; points <= 30; ++points) AddPlayer("Daily", points, "Ann", points == 2 ? "" : "01");
  LogIn();
  Game().Allow(R"("UserId":"p1")");
  // The request for player p1 gets an answer without any values, so the row has to fall back to
  // the name "Player" and no picture. Player p2 has a name but an empty picture code.
  service_.Misbehave(R"("UserId":"p1")", {.body = R"({"SC":0})"});
  Open();
  EXPECT_TRUE(HasAvatar("30"));

  // Scrolls to the end, where rows that showed other players are used again. Points 1 and 2 must
  // have lost the former picture, while 3 must show its own.
  Game().Wheel(Game().Center("RankBody"), -100);
  Game().Step(kSettleSeconds);
  EXPECT_EQ(Game().Text(InRow("1", "Rank")), "30");
  EXPECT_EQ(Game().Text(InRow("1", "Name")), "Player");
  EXPECT_FALSE(HasAvatar("1"));
  EXPECT_FALSE(HasAvatar("2"));
  EXPECT_TRUE(HasAvatar("3"));

  // Another board, and the same again, starts from its top.
  Choose("Weekly");
  Choose("Daily");
  EXPECT_TRUE(Game().Has(InRow("30", "RankMark/Medal1")));
}

TEST_F(RankScreenTest, OtherPlayersValuesSteerNeitherPathsNorMarkup) {
  const std::string jpeg = Bitmap({8, 8}, {200, 0, 0, 255}).EncodeJpeg();
  const std::string md5 = EncryptHelper::MD5Bytes(jpeg);
  AddPlayer("Daily", 4, "Ann", "1" + md5);
  AddPlayer("Daily", 3, "<color=#ff0000>Eve</color>", "1../" + md5);
  AddPlayer("Daily", 2, std::string(300, 'W'), "0../Kit/coin");
  AddPlayer("Daily", 1, "Three\nshort\nlines", "1" + md5 + "?x");
  LogIn();
  Game().Allow("HeadPicCache/" + md5);
  // The picture is also put one folder above the cache. A code with "../" would find a real file
  // there if it were followed, so a missing file cannot be the reason why the row with 3 points
  // has no avatar.
  for (const char* folder : {"", "../"}) {
    FileHelper::WriteAllBytes(ProjectDefine::HeadPicLocalCacheDir() + folder + md5 + ".jpg", jpeg);
  }
  Open();
  Shot("ranks-hostile");
  EXPECT_TRUE(HasAvatar("4"));
  for (const char* points : {"3", "2", "1"}) EXPECT_FALSE(HasAvatar(points)) << points;
  EXPECT_EQ(Game().Text(InRow("3", "Name")), "<color=#ff0000>Eve</color>");
}

TEST(RankResetTimeTest, WritesAZeroAsNothing) {
  // 90000 seconds are 86400 and 3600, one day and one hour. Exactly 86400 does not yet count as a
  // day and gives 24 hours, with nothing written before the M because no minutes are left.
  EXPECT_EQ(RankUICtrl::GetRetTime(90000), "1D, 1H");
  EXPECT_EQ(RankUICtrl::GetRetTime(86400), "24H, M");
}

}  // namespace
