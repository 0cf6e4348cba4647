/*
 * Takes the profile screen through two uses: photos are dropped in as files and chosen among, and
 * the statistics page is read. Open starts the game at the map before it enters the screen, so a
 * second Open in a test shows what the player data kept. AddPhoto hands back the code under which
 * a photo was stored, and that code names the photo's tile in the later checks.
 */
#include "data/files/file_helper.h"
#include "data/player/player_data.h"
#include "data/player/player_options.h"
#include "platform/ui/graphics/image.h"
#include "play/lobby/lobby_test.h"

namespace {

class ProfileScreenTest : public LobbyTest {
 protected:
  void Open(DriverOptions options = {}) {
    StartAtMap(std::move(options)).Step(kSettleSeconds);
    Game().Allow("takephoto");
    Game().Allow(".jpg");
    Game().Tap("TopBar/Profile");
    Arrive("ProfileUI");
  }

  /// Answers the code of the photo, which differs with `shade`.
  std::string AddPhoto(std::uint8_t shade) {
    // Read before the drop, because the wait below ends once HeadPic differs from it. A photo that
    // got the code already chosen would run into the time limit.
    const std::string before = PlayerData::r().HeadPic;
    const std::filesystem::path file = DataFolder() / "dropped";
    FileHelper::WriteAllBytes(file, Bitmap({64, 64}, {shade, 90, 160, 255}).EncodePng());
    Game().Tap("ChangeHeadPic");
    Arrive("PhotoPrompt");
    Game().Drop(file);
    Game().WaitUntil(
        "the photo", [&] { return PlayerData::r().HeadPic != before; }, kPhotoSeconds);
    Game().WaitGone("PhotoPrompt");
    return PlayerData::r().HeadPic;
  }

  bool IsMarked(const std::string& code) { return Game().Has("Avatar" + code + "/Select"); }
  SpriteRef Picture(const std::string& path) { return Game().Require(path)->Require<Image>()->GetSprite(); }
};

TEST_F(ProfileScreenTest, TheNineNewestPhotosAreKeptAndTheChoiceReachesTheTopBar) {
  Open();
  Shot("profile-new");
  EXPECT_TRUE(IsMarked("01"));

  std::vector<std::string> photos;
  // The shades run from 0 to 225 in steps of 25, so the ten pictures differ. Ten is one more than
  // is kept, which is why the first tile is gone afterwards.
  for (int i = 0; i < 10; ++i) photos.push_back(AddPhoto(static_cast<std::uint8_t>(i * 25)));
  EXPECT_FALSE(Game().Has("Avatar" + photos.front()));
  EXPECT_TRUE(IsMarked(photos.back()));
  EXPECT_FALSE(IsMarked("01"));
  Shot("profile-photos");

  Game().Tap("Avatar01");
  Game().Step(kSettleSeconds);
  EXPECT_EQ(Picture("TopBar/**/Head/Picture"), Picture("Avatar01/Icon"));
  Game().Tap("Avatar" + photos[3]);
  Game().Step(kSettleSeconds);
  EXPECT_NE(Picture("TopBar/**/Head/Picture"), Picture("Avatar01/Icon"));

  Open();
  EXPECT_TRUE(IsMarked(photos[3]));
  // The list is ordered from oldest to newest, and choosing the fourth photo has not moved it.
  EXPECT_EQ(PlayerGOD::r().UploadHeadPics, std::vector(photos.begin() + 1, photos.end()));
}

TEST_F(ProfileScreenTest, ShowsTheStatistics) {
  StartAtMap({.clock = "2024-03-05T09:00:00"});
  // Open starts at the map again, so these values must come through that second start to be shown.
  PlayerGD::w().TotalBingoCount = 1250;
  PlayerGOD::w().PlayBingoTimes = 7;
  Open();
  Game().Tap("Menus/Achievements");
  Shot("profile-statistics");
  EXPECT_FALSE(Game().Has("ChangeHeadPic"));
  EXPECT_EQ(Game().Text("Bingos/Value"), "1.25K");
  EXPECT_EQ(Game().Text("Rounds/Value"), "7");
  EXPECT_EQ(Game().Text("Bonus/Value"), "12");
  EXPECT_EQ(Game().Text("Since/Value"), "Mar 5,2024");
  Dismiss("ProfileUI", "Close");
}

}  // namespace
