// An asset server that lists and serves the wrong file: each file that an update may fetch arrives, in turn, as another
// bundle's bytes under their own true digest. Three starts must each reach the map, with the wrong file refused rather
// than used, and not fetched again. BINGO_SWAPS=all tries every file of the shipped list; without it, a sample.
#include <cstdlib>

#include <fmt/format.h>

#include "core/helpers/string_helper.h"
#include "data/codec/encrypt_helper.h"
#include "data/files/file_helper.h"
#include "platform/device/folders.h"
#include "platform/device/stored_settings.h"
#include "play/play_test.h"
#include "shell/startup/game_app.h"
#include "support/test_server.h"

namespace {

namespace fs = std::filesystem;

constexpr char kServerFolder[] = "/download/Assets/korvessa_corvellian/Google/1_0_1/";
constexpr char kListName[] = "bundle_list.txt";
constexpr int kStarts = 3;
/// The check copies and hashes every bundle on real time, while the driver's frames cost next to none.
constexpr double kCheckSeconds = 36000;

/// The manifest, the main scene, an atlas, the map and the loading screen, which every start needs, and a spread of
/// the others.
constexpr std::string_view kSampled[] = {"GameRes",
                                         "commonassets_scene_main.bundle",
                                         "bingotemp_sprite_atlas_itemtypes.bundle",
                                         "commonassets_prefab_ui_levelmapui.bundle",
                                         "commonassets_prefab_ui_loadingui.bundle",
                                         "commonassets_sprite_common.bundle"};
constexpr std::size_t kSampleStride = 37;

std::vector<std::string> ShippedFiles() {
  std::vector<std::string> names;
  const std::string list = FileHelper::ReadAllBytes(Folders::Shipped() / kListName);
  for (const std::string& line : StringHelper::Split(list, '\n')) {
    const std::vector<std::string> fields = StringHelper::Split(line, '|');
    if (fields.size() == 2 && EncryptHelper::IsMD5(fields[1])) names.push_back(fields[0]);
  }
  return names;
}

class SwappedBundleSweep : public PlayTest {
 protected:
  struct Outcome {
    int startsAtMap = 0;
    bool isInUse = false;
    std::size_t fetches = 0;
    bool isRefusalLogged = false;
  };

  fs::path Local(const std::string& name) const { return DataFolder() / "GameRes" / name; }

  /// Serves `bytes` as the file `name`, and plays three starts with updates on.
  Outcome Try(const std::string& name, const std::string& bytes) {
    for (const auto& entry : fs::directory_iterator(DataFolder())) fs::remove_all(entry.path());
    TestServer server;
    server.Serve(kServerFolder + name, {.body = bytes});
    server.Serve(kServerFolder + std::string(kListName),
                 {.body = fmt::format("999999999999|1.0.1\n{}|{}\n", name, EncryptHelper::MD5Bytes(bytes))});
    const std::vector<std::string> settings = {"isBundleModel=true", "isUpdateModel=true", "localAssetServer=127.0.0.1",
                                               "assetServerPort=" + std::to_string(server.Port())};
    Outcome outcome;
    for (int start = 0; start < kStarts; ++start) {
      try {
        Driver& game = StartAtMap({.settings = settings});
        game.Allow("");
        if (!game.Has("LevelMapUI")) break;
        ++outcome.startsAtMap;
        if (start == 0) {
          // Staged, with its one file refused.
          game.WaitUntil(
              "the update", [] { return StoredSettings::GetInt(GameApp::CanMoveResKey) == 1; }, kCheckSeconds);
        }
        for (const LogEntry& entry : game.TakeLog())
          outcome.isRefusalLogged |= entry.text.find(name) != std::string::npos;
      } catch (const DriverError&) {
        break;
      }
      Stop();
    }
    if (IsStarted()) Game().Allow("");
    Stop();
    outcome.isInUse = fs::exists(Local(name)) && FileHelper::ReadAllBytes(Local(name)) == bytes;
    outcome.fetches = std::ranges::count(server.Requests(), kServerFolder + name, &TestServer::Request::path);
    return outcome;
  }
};

TEST_F(SwappedBundleSweep, AnotherBundlesBytesAreRefusedAndEveryStartReachesTheMap) {
  Log::SetEcho(false);
  const std::vector<std::string> files = ShippedFiles();
  ASSERT_GT(files.size(), 2U);
  const char* const wanted = std::getenv("BINGO_SWAPS");
  const bool isFull = wanted && std::string_view(wanted) == "all";
  int tried = 0, failed = 0;
  for (std::size_t index = 0; index < files.size(); ++index) {
    const std::string& name = files[index];
    if (!isFull && index % kSampleStride != 0 && std::ranges::find(kSampled, name) == std::end(kSampled)) continue;
    // The next file of the list that differs, so that the manifest gets a bundle, and a bundle a neighbour, which is
    // often one of its own layouts. A folder of one layout makes two bundles of the same bytes.
    const std::string own = FileHelper::ReadAllBytes(Folders::Shipped() / name);
    std::size_t next = (index + 1) % files.size();
    while (FileHelper::ReadAllBytes(Folders::Shipped() / files[next]) == own) next = (next + 1) % files.size();
    const std::string& other = files[next];
    const Outcome outcome = Try(name, FileHelper::ReadAllBytes(Folders::Shipped() / other));
    ++tried;
    const bool isSound =
        outcome.startsAtMap == kStarts && !outcome.isInUse && outcome.fetches <= 1 && outcome.isRefusalLogged;
    if (isSound) continue;
    ++failed;
    ADD_FAILURE() << name << " served as " << other << ": " << outcome.startsAtMap << " of " << kStarts
                  << " starts at the map, " << (outcome.isInUse ? "in use" : "not in use") << ", fetched "
                  << outcome.fetches << " times, " << (outcome.isRefusalLogged ? "logged" : "not logged");
  }
  std::cout << fmt::format("[ figures  ] {} files of {} swapped, {} failed\n", tried, files.size(), failed);
}

}  // namespace
