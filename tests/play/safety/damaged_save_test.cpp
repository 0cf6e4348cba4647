// A save damaged as a player's machine would damage it, with a good backup beside it. Whatever the damage, the newest
// copy that reads opens, the damaged one stays on the disk, a round is saved, and the player hears only what is true.
#include <fstream>

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "data/files/file_helper.h"
#include "data/store/save_file.h"
#include "platform/device/files.h"
#include "play/safety/visit_test.h"

namespace {

namespace fs = std::filesystem;
using FileHelper::ReadAllBytes;
using FileHelper::WriteAllBytes;

constexpr std::int64_t kBackupGems = 1112;
constexpr std::int64_t kMainGems = 1500;
constexpr std::int64_t kFreshGems = 100;
constexpr char kLost[] = "Progress lost";
const std::string kProgressKey(SampleDataKey::playerGameDatakey);
constexpr char kBrokenRecord[] = R"({"CoinCount":)";

/// The two copies of a played account, as the damage leaves them.
struct Copies {
  std::string main;
  std::string backup;
  /// What the damage makes of the folder, beyond the two files.
  std::function<void(const fs::path& main)> shape;
  /// Reads of the main file fail while the game starts.
  bool isUnreadable = false;
  /// Every write fails from the round's start until the player is back on the map.
  bool isDiskFull = false;
};

void SetRecord(SaveFile& save, std::int64_t gems) {
  auto& text = std::get<std::string>(save.entries.at(kProgressKey).data);
  PlayerGD progress;
  JsonHelper::PopulateObject(text, progress);
  progress.DiamonCount = gems;
  progress.IsBuyRemoveAd = true;
  text = JsonHelper::ToJson(progress);
}

std::string WithRecord(std::string_view bytes, std::string_view text) {
  SaveFile save = SaveFile::Decode(bytes);
  save.entries.at(kProgressKey).data = std::string(text);
  return save.Encode();
}

/// A key made into the name of the entry before it.
void RepeatAKey(Copies& copies) {
  copies.main[copies.main.find("\x09"
                               "datakey_4") +
              9] = '3';
}

/// A key with one byte turned into one that no name of the game holds.
void FlipAKeyByte(Copies& copies) {
  copies.main[copies.main.find("\x09"
                               "datakey_4") +
              3] ^= '\xff';
}

void FlipAKind(Copies& copies) {
  copies.main[copies.main.find("\x09"
                               "datakey_1") +
              10] = 9;
}

void CountOneMore(Copies& copies) { ++copies.main[12]; }

void AddBytesAfterTheEntries(Copies& copies) {
  copies.main += std::string(4, '\0');
  copies.main[0] = static_cast<char>(copies.main[0] + 4);
}

void Cut(std::string& bytes) { bytes.resize(bytes.size() / 2); }

struct Damage {
  const char* name;
  std::function<void(Copies&)> apply;
  std::int64_t openedGems;
  /// The title of the one notice the player sees on the map, if any.
  const char* notice = nullptr;
  /// Where the damaged main file, or the folder in the way, is kept.
  const char* kept = "gameData.gb.damaged";
};

const Damage kDamages[] = {
    {"KeyRepeated", RepeatAKey, kBackupGems},
    {"KeyByteFlipped", FlipAKeyByte, kBackupGems},
    {"KindFlipped", FlipAKind, kBackupGems},
    {"CountOffByOne", CountOneMore, kBackupGems},
    {"BytesAfterTheLastEntry", AddBytesAfterTheEntries, kBackupGems},
    {"FolderInItsPlace",
     [](Copies& c) { c.shape = [](const fs::path& main) { fs::remove(main), fs::create_directory(main); }; },
     kBackupGems},
    {"NotReadable", [](Copies& c) { c.isUnreadable = true; }, kBackupGems},
    {"Cut", [](Copies& c) { Cut(c.main); }, kBackupGems},
    {"Empty", [](Copies& c) { c.main.clear(); }, kBackupGems},
    {"RecordBrokenInMainOnly", [](Copies& c) { c.main = WithRecord(c.main, kBrokenRecord); }, kBackupGems},
    {"RecordBrokenInBoth",
     [](Copies& c) {
       c.main = WithRecord(c.main, kBrokenRecord);
       c.backup = WithRecord(c.backup, kBrokenRecord);
     },
     kFreshGems, kLost},
    {"BothCut",
     [](Copies& c) {
       Cut(c.main);
       Cut(c.backup);
     },
     kFreshGems, kLost},
    {"StaleTemporaryFolder",
     [](Copies& c) {
       c.shape = [](const fs::path& main) {
         fs::create_directory(main.string() + ".tmp");
         std::ofstream(main.string() + ".tmp/left");
       };
     },
     kMainGems, nullptr, "gameData.gb.tmp.damaged"},
    {"DiskFullForARound", [](Copies& c) { c.isDiskFull = true; }, kMainGems, "Not saving", nullptr},
};

class DamagedSave : public VisitTest, public testing::WithParamInterface<Damage> {
 protected:
  DamagedSave() {
    Log::SetEcho(false);
    StartAtMap().Step(kSettleSeconds);
    Stop();
    SaveFile backup = SaveFile::Decode(ReadAllBytes(SavePath()));
    SetRecord(backup, kBackupGems);
    SaveFile main = backup;
    ++main.version;
    SetRecord(main, kMainGems);
    copies_ = {.main = main.Encode(), .backup = backup.Encode()};
  }

  void Lay(const Copies& copies) {
    WriteAllBytes(SavePath(), copies.main);
    WriteAllBytes(BackupPath(), copies.backup);
    if (copies.shape) copies.shape(SavePath());
    if (copies.isUnreadable) fs::permissions(SavePath(), fs::perms::none);
  }

  void StartOn(const Copies& copies) {
    // Reading is refused to the file's owner too; the fault stands in for it where the tests run as root.
    std::optional<FileFaults> unreadable;
    if (copies.isUnreadable) {
      unreadable.emplace([this](FileOperation step, const fs::path& file) {
        return step == FileOperation::Read && file == SavePath();
      });
    }
    StartAtMap();
    Game().Allow("gameData.gb");
    if (copies.isDiskFull) Game().Allow("Cannot write");
  }

  void ExpectNotice(const char* title) {
    Game().Step(1);
    if (!title) {
      EXPECT_FALSE(Game().Has("ErrorTip")) << Game().Text("ErrorTip/Content/TipInfo");
      return;
    }
    Game().Wait("ErrorTip");
    EXPECT_EQ(Game().Text("ErrorTip/Content/Title"), title);
    Dismiss("ErrorTip", "OK");
  }

  void BackToMap() {
    Game().Wait("SummaryUI/TopBar/Back");
    Game().Tap("SummaryUI/TopBar/Back");
    Game().Step(kSettleSeconds);
    if (Game().Has("AdCard")) Game().Tap("AdCard/**/Close");
    Arrive("LevelMapUI");
  }

  fs::path BackupPath() const { return SavePath().string() + ".cp"; }

  Copies copies_;
};

TEST_P(DamagedSave, TheNewestGoodCopyOpensAndPlayGoesOnBeingSaved) {
  const Damage& damage = GetParam();
  damage.apply(copies_);
  Lay(copies_);
  StartOn(copies_);
  EXPECT_EQ(Gems(), damage.openedGems);
  if (!copies_.isDiskFull) ExpectNotice(damage.notice);

  {
    std::optional<FileFaults> fullDisk;
    if (copies_.isDiskFull)
      fullDisk.emplace([](FileOperation step, const fs::path&) { return step == FileOperation::Write; });
    PlayRound();
    BackToMap();
    if (copies_.isDiskFull) ExpectNotice(damage.notice);
  }
  if (copies_.isDiskFull) {
    Game().Step(6);
    ExpectNotice("Saving again");
  }
  Game().Step(1);
  const std::int64_t gems = Gems();
  EXPECT_EQ(SavedGems(), gems);
  if (damage.kept) {
    const fs::path kept = SavePath().parent_path() / damage.kept;
    EXPECT_TRUE(fs::exists(kept));
    if (fs::is_regular_file(kept)) {
      EXPECT_EQ(ReadAllBytes(kept), copies_.main);
    }
  }

  Stop();
  StartAtMap();
  EXPECT_EQ(Gems(), gems);
  ExpectNotice(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Each, DamagedSave, testing::ValuesIn(kDamages),
                         [](const testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

}  // namespace
