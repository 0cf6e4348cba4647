/*
 * Plays the screens around the map: the photo prompt, the links to other games, the change of
 * account and the debug tools. Each test brings the game to the map first, since Open works on a
 * running game; Open goes straight to a screen through UIManager instead of tapping a way there.
 * The checks look at the screen and also at what is left behind, such as the stored photo, the
 * emptied folder or the coins after a new start.
 */
#include <gmock/gmock.h>

#include "data/files/file_helper.h"
#include "data/player/pdm.h"
#include "defs/project_define.h"
#include "defs/project_message.h"
#include "defs/screens.h"
#include "framework/config/folder_layout.h"
#include "framework/messages/message_bus.h"
#include "framework/screens/ui_manager.h"
#include "play/play_test.h"
#include "services/player/avatars.h"
#include "services/player/game_manager.h"
#include "ui/overlay/tip_manager.h"

namespace {

class ShellScreensTest : public PlayTest {
 protected:
  void Open(const GameAsset& screen) {
    UIManager::I().OpenUI(screen);
    Game().Step(1);
  }
};

TEST_F(ShellScreensTest, ThePhotoPromptCanBeCancelledAndTakesOnlyPictures) {
  Driver& game = StartAtMap();
  game.Allow("takephoto");
  game.Allow("temp.jpg");
  std::string code;
  const auto ask = [&] {
    PCF::LocalCoustomHeadPic([&](bool, const std::string& photo) { code = photo; });
    game.Step(0.5);
  };
  const std::filesystem::path file = DataFolder() / "dropped";

  ask();
  FileHelper::WriteAllBytes(file, "a letter");
  game.Drop(file);
  game.Wait("PhotoPrompt/**/Refusal");
  game.Tap("PhotoPrompt/Content/Cancel");
  game.WaitGone("PhotoPrompt");
  // Cancelling must leave the code empty. The second half relies on this too, as it waits for the
  // code to be filled.
  EXPECT_EQ(code, "");

  ask();
  FileHelper::WriteAllBytes(file, Bitmap({900, 500}, {0, 0, 200, 255}).EncodePng());
  game.Drop(file);
  game.WaitUntil(
      "the photo", [&] { return !code.empty(); }, kPhotoSeconds);
  // The first character of the code is a mark; the rest is the stored file's name without its
  // ending.
  const Bitmap photo =
      Bitmap::Decode(FileHelper::ReadAllBytes(ProjectDefine::HeadPicLocalCacheDir() + code.substr(1) + ".jpg")).value();
  EXPECT_EQ(photo.Size(), PixelSize({256, 256}));
  // The far corner shows that the 900 x 500 picture fills the whole square, with no border. JPEG
  // is lossy, hence the tolerance.
  EXPECT_NEAR(photo.At(255, 255).b, 200, 4);
}

TEST_F(ShellScreensTest, EachMoreGamesIconOpensItsOwnLink) {
  Driver& game = StartAtMap({.settings = {R"(moreGamesLinks=["https://a.example","https://b.example"])"}});
  Open(UITypeDefine::I().MoreGameUI);
  game.Tap("MoreGameUI/**/2");
  EXPECT_THAT(game.TakeOpenedUrls(), testing::ElementsAre("https://b.example"));
  game.Step(0.2);
  game.Tap("MoreGameUI/Content/Close");
  game.WaitGone("MoreGameUI");
}

TEST_F(ShellScreensTest, AChangeOfAccountReopensTheMapBehindTheClouds) {
  Driver& game = StartAtMap();
  VQGameManager::I().OutInit();
  game.Step(2);
  MessageManger::SendMessage(ProjectMessage::OnChangeAcount);
  game.WaitGone("LevelMapUI");
  // The clouds must still cover the screen while there is no map behind them.
  EXPECT_TRUE(TipUIManagerCtrl::I().IsSwapScencing);
  game.Wait("LevelMapUI");
  game.WaitUntil("the clouds to part", [] { return !TipUIManagerCtrl::I().IsSwapScencing; });
}

TEST_F(ShellScreensTest, TheDebugToolsFoldOutAndEmptyTheBundleFolder) {
  Driver& game = StartAtMap();
  Open(UITypeDefine::I().DebugUI);
  FileHelper::WriteAllBytes(CFDefine::ResDir() + "old.bundle", "old");
  EXPECT_FALSE(game.Has("ClearnRes"));

  game.Tap("ContralButton");
  game.Step(1);
  EXPECT_EQ(game.Text("ContralButton"), "<");
  game.Tap("ClearnRes");
  EXPECT_TRUE(std::filesystem::is_empty(CFDefine::ResDir()));

  game.Tap("ContralButton");
  game.WaitGone("ClearnRes");
  EXPECT_EQ(game.Text("ContralButton"), ">");
}

TEST_F(ShellScreensTest, TheDebugToolsDeleteTheSaves) {
  StartAtMap();
  // Puts a save on disk that differs from a new player's. The 10,000 at the end then shows that it
  // was deleted, not loaded.
  PDM::ChangeCoin(5);
  PDM::Save();
  Open(UITypeDefine::I().DebugUI);
  Game().Tap("ContralButton");
  Game().Step(1);
  Game().Tap("ClearnData");
  // The account stays closed for the rest of the run, so quitting cannot bring it back.
  Game().Allow("AccountDataManager not init");
  Game().Step(1);
  EXPECT_EQ(StartAtMap().Text("TopBar/Coin/Value"), "10,000");
}

}  // namespace
