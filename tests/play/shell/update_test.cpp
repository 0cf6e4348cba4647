/*
 * Plays updates of the asset bundles from download to use, with a TestServer on the same machine
 * in the place of the asset server. The helpers build bundles that differ from the shipped ones,
 * the server offers them beside a list of their MD5 sums, and a game with isUpdateModel set
 * fetches them. A server has to exist before its game starts, since its port goes into the
 * settings. The stored CanMoveResKey turning 1 marks a finished download, and only a later start
 * puts it to use. Tests also plant files in the local folder directly, to see which of them a
 * start keeps.
 */
#include <algorithm>
#include <map>

#include "core/helpers/string_helper.h"
#include "data/codec/encrypt_helper.h"
#include "data/files/compress_helper.h"
#include "data/files/file_helper.h"
#include "platform/device/folders.h"
#include "platform/device/stored_settings.h"
#include "play/play_test.h"
#include "shell/startup/game_app.h"
#include "support/test_server.h"

namespace {

namespace fs = std::filesystem;

// Names the bundle both in the local folder and at the end of its address on the server.
constexpr char kSceneBundle[] = "commonassets_scene_main.bundle";
constexpr char kServerFolder[] = "/download/Assets/korvessa_corvellian/Google/1_0_1/";
/// The check copies and hashes every bundle on real time, while the driver's frames cost next to none.
constexpr double kUpdateSeconds = 36000;

/// The main scene's bundle with one more node, "Updated".
std::string UpdatedSceneBundle() {
  const TemporaryFolder scratch;
  const fs::path files = scratch.Path() / "files";
  const std::string scene = FileHelper::ReadAllBytes(Folders::Shipped() / "CommonAssets/Scene/main.xml");
  FileHelper::WriteAllBytes(files / "bundle.folders", "CommonAssets/Scene\n");
  // The extra node goes directly under the scene's root, so looking for "Updated" in a running
  // game tells which of the two scenes it loaded.
  FileHelper::WriteAllBytes(
      files / "CommonAssets/Scene/main.xml",
      StringHelper::Replace(scene, R"(<node name="main">)", R"(<node name="main"><node name="Updated"/>)"));
  CompressHelper::ZipCommpressFile(files, scratch.Path() / "scene.zip", /*passWord=*/"", /*level=*/0);
  return FileHelper::ReadAllBytes(scratch.Path() / "scene.zip");
}

/// A newer copy of a shipped bundle: the same, with one more file.
std::string NewerBundle(const std::string& name) {
  const TemporaryFolder scratch;
  const fs::path files = scratch.Path() / "files";
  CompressHelper::ZipDeCommpressFile(Folders::Shipped() / name, files, /*passWord=*/"");
  // One more file is enough to change the MD5 sum, which makes the shipped copy count as out of
  // date.
  FileHelper::WriteAllBytes(files / "newer.txt", "newer");
  CompressHelper::ZipCommpressFile(files, scratch.Path() / "newer.zip", /*passWord=*/"", /*level=*/0);
  return FileHelper::ReadAllBytes(scratch.Path() / "newer.zip");
}

class UpdateTest : public PlayTest {
 protected:
  // An empty name gives the folder itself, which the first test uses to check that nothing is left
  // in it.
  fs::path Local(const fs::path& name) const { return DataFolder() / "GameRes" / name; }

  /// Plays one run, in which an update is downloaded.
  void StageUpdate() {
    const std::string bundle = UpdatedSceneBundle();
    TestServer server;
    server.Serve(kServerFolder + std::string(kSceneBundle), {.body = bundle});
    // After its heading the list has one line for each bundle, the name and the MD5 sum with a bar
    // between them. The sum is taken from the very bytes that are served, so the download matches
    // it.
    server.Serve(
        kServerFolder + std::string("bundle_list.txt"),
        {.body = StringHelper::Format("999999999999|1.0.1\n{0}|{1}\n", kSceneBundle, EncryptHelper::MD5Bytes(bundle))});
    Driver& game =
        StartAtMap({.settings = {"isBundleModel=true", "isUpdateModel=true", "debugMode=true",
                                 "localAssetServer=127.0.0.1", "assetServerPort=" + std::to_string(server.Port())}});
    game.WaitUntil(
        "the update", [] { return StoredSettings::GetInt(GameApp::CanMoveResKey) == 1; }, kUpdateSeconds);
    // The run that downloads an update goes on with the scene that it started with.
    EXPECT_FALSE(game.Has("Updated"));
    game.Step(1);
    EXPECT_EQ(std::ranges::count(game.Tree("TipManagerUI"), "Download new content finish!", &NodeReport::text), 1);
    // Ends the game while the server still exists; the server goes when this method returns, so
    // later starts have only what was stored.
    Stop();
  }
};

TEST_F(UpdateTest, IsStagedInOneRunAndInUseInTheNextUntilALaunchFails) {
  StageUpdate();
  EXPECT_TRUE(StartAtMap({.settings = {"isBundleModel=true"}}).Has("Updated"));

  // This run gets as far as the splash and is replaced before it reaches the map, which makes it
  // the failed launch. The start after it is back on the shipped scene and has emptied the local
  // folder.
  Start().Wait("Splash");
  EXPECT_TRUE(Game().Has("Updated"));
  EXPECT_FALSE(StartAtMap({.settings = {"isBundleModel=true"}}).Has("Updated"));
  EXPECT_TRUE(fs::is_empty(Local("")));
}

TEST_F(UpdateTest, DownloadsAreKeptOnlyWhileTheyFitTheInstalledGame) {
  const std::string shipped =
      StringHelper::ReadLine(FileHelper::ReadAllBytes(Folders::Shipped() / "bundle_list.txt"), 0);
  // Both halves of a heading count. With 999999999999 the version 1.0.1 is kept and 1.0.0 is not,
  // while -1 is dropped even with 1.0.1, and "torn" has no bar to split at.
  const std::map<std::string, bool> isKeptByHeading = {{shipped, true},
                                                       {"999999999999|1.0.1", true},
                                                       {"999999999999|1.0.0", false},
                                                       {"-1|1.0.1", false},
                                                       {"torn", false}};
  for (const auto& [heading, isKept] : isKeptByHeading) {
    // Written anew for each heading, so what the start before it kept or deleted has no effect on
    // this one.
    FileHelper::WriteAllBytes(Local("bundle_list.txt"), heading + '\n');
    Start().Wait("LoadingUI");
    EXPECT_EQ(fs::exists(Local("bundle_list.txt")), isKept) << heading;
  }
}

TEST_F(UpdateTest, ABundleRefusedWhenLoadedGivesWayToTheShippedOneAndIsNotFetchedAgain) {
  // The scene of the update, with an entry larger than any asset may be.
  const TemporaryFolder scratch;
  const fs::path files = scratch.Path() / "files";
  FileHelper::WriteAllBytes(files / "bundle.folders", "CommonAssets/Scene\n");
  // 64 << 20 is 67,108,864, so the entry is one byte over 64 MiB. Being all spaces, it packs into
  // a small file at level 9.
  FileHelper::WriteAllBytes(files / "CommonAssets/Scene/main.xml", std::string((64 << 20) + 1, ' '));
  CompressHelper::ZipCommpressFile(files, scratch.Path() / "scene.zip", /*passWord=*/"", /*level=*/9);
  const std::string bundle = FileHelper::ReadAllBytes(scratch.Path() / "scene.zip");
  // Planted as if an earlier run had downloaded it. It is byte for byte what the server offers, so
  // its sum in the list matches.
  FileHelper::WriteAllBytes(Local(kSceneBundle), bundle);

  // Another file out of date, whose staging shows when the check has decided what to fetch.
  constexpr char kOther[] = "bingotemp_prefab_ui_betselectui.bundle";
  const std::string other = NewerBundle(kOther);
  TestServer server;
  server.Serve(kServerFolder + std::string(kSceneBundle), {.body = bundle});
  server.Serve(kServerFolder + std::string(kOther), {.body = other});
  server.Serve(kServerFolder + std::string("bundle_list.txt"),
               {.body = StringHelper::Format("999999999999|1.0.1\n{0}|{1}\n{2}|{3}\n", kSceneBundle,
                                             EncryptHelper::MD5Bytes(bundle), kOther, EncryptHelper::MD5Bytes(other))});
  Driver& game = StartAtMap({.settings = {"isBundleModel=true", "isUpdateModel=true", "localAssetServer=127.0.0.1",
                                          "assetServerPort=" + std::to_string(server.Port())}});
  game.Allow(kSceneBundle);
  game.Allow("main.xml");
  EXPECT_TRUE(game.Has("LevelMapUI"));
  // The refused bundle is put aside under a new name instead of being deleted, and the map was
  // still reached with the shipped scene.
  EXPECT_TRUE(fs::exists(Local(kSceneBundle + std::string(".refused"))));
  game.WaitUntil(
      "the update", [] { return StoredSettings::GetInt(GameApp::CanMoveResKey) == 1; }, kUpdateSeconds);
  const std::vector<TestServer::Request> requests = server.Requests();
  // The single request for the other bundle shows that the check ran to its end. Without it, the
  // count of zero for the refused bundle could just mean that nothing had been fetched yet.
  EXPECT_EQ(std::ranges::count(requests, kServerFolder + std::string(kOther), &TestServer::Request::path), 1);
  EXPECT_EQ(std::ranges::count(requests, kServerFolder + std::string(kSceneBundle), &TestServer::Request::path), 0);
}

TEST_F(UpdateTest, ADamagedSceneBundleIsDroppedAndTheGameStillStarts) {
  // Four bytes that are no archive at all, unlike the well-formed but oversized bundle of the test
  // before. This one is deleted.
  FileHelper::WriteAllBytes(Local(kSceneBundle), "torn");
  StartAtMap().Allow(kSceneBundle);
  EXPECT_FALSE(fs::exists(Local(kSceneBundle)));
}

}  // namespace
