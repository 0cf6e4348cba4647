// A save damaged as a player's machine would damage it, with a good backup beside it. Whatever the damage, the newest
// copy that reads opens, the damaged one stays on the disk, a round is saved, and the player hears only what is true.
#include <fstream>
#include <iostream>
#include <limits>
#include <regex>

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

/// How the game wrote the two copies that the damage found.
enum class Laid {
  /// As the copies were before the damage: their digests name those bytes.
  ThenDamaged,
  /// As they are: the game itself wrote them so, and their digests agree.
  AsWritten,
  /// As a game that kept no digests wrote them.
  Unchecked,
};

/// The two copies of a played account, as the damage leaves them.
struct Copies {
  std::string main;
  std::string backup;
  Laid laid = Laid::ThenDamaged;
  /// What the damage makes of the folder, beyond the two files.
  std::function<void(const fs::path& main)> shape;
  /// Reads of the main file fail while the game starts.
  bool isUnreadable = false;
  /// Every write fails from the round's start until the player is back on the map.
  bool isDiskFull = false;
};

void EditProgress(SaveFile& save, const std::function<void(PlayerGD&)>& edit) {
  auto& text = std::get<std::string>(save.entries.at(kProgressKey).data);
  PlayerGD progress;
  JsonHelper::PopulateObject(text, progress);
  edit(progress);
  text = JsonHelper::ToJson(progress);
}

void EditProgress(std::string& bytes, const std::function<void(PlayerGD&)>& edit) {
  SaveFile save = SaveFile::Decode(bytes);
  EditProgress(save, edit);
  bytes = save.Encode();
}

void SetRecord(SaveFile& save, std::int64_t gems) {
  EditProgress(save, [=](PlayerGD& progress) {
    progress.DiamonCount = gems;
    progress.IsBuyRemoveAd = true;
  });
}

PlayerGD Progress(std::string_view bytes) {
  PlayerGD progress;
  JsonHelper::PopulateObject(std::get<std::string>(SaveFile::Decode(bytes).entries.at(kProgressKey).data), progress);
  return progress;
}

void SetVersion(std::string& bytes, std::int64_t version) {
  SaveFile save = SaveFile::Decode(bytes);
  save.version = version;
  bytes = save.Encode();
}

/// Replaces the first `from` in the bytes by `to`, of the same length.
void Change(std::string& bytes, std::string_view from, std::string_view to) {
  bytes.replace(bytes.find(from), from.size(), to);
}

std::string WithRecord(std::string_view bytes, std::string_view text) {
  SaveFile save = SaveFile::Decode(bytes);
  save.entries.at(kProgressKey).data = std::string(text);
  return save.Encode();
}

std::string Without(std::string_view bytes, std::string_view key) {
  SaveFile save = SaveFile::Decode(bytes);
  if (save.entries.erase(std::string(key)) == 0) ADD_FAILURE() << key << " is not in the save";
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
  /// What else the opened progress must be.
  std::function<void(const Copies& laid)> expect;
  /// The backup keeps what it held, rather than follow the round: a record in it is all that is left.
  bool isBackupKept = false;
};

constexpr std::int64_t kOneAndAHalfGigabytes = 1'500'000'000;
constexpr char kBrokenQuests[] = R"({"1":{"Count":)";

void ExpectLevelOne(const Copies&) { EXPECT_EQ(PlayerGD::r().PlayerLevel, 1); }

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
    {"RecordBrokenInMainOnly",
     [](Copies& c) {
       c.main = WithRecord(c.main, kBrokenRecord);
       c.laid = Laid::AsWritten;
     },
     kBackupGems},
    {"RecordBrokenInBoth",
     [](Copies& c) {
       c.main = WithRecord(c.main, kBrokenRecord);
       c.backup = WithRecord(c.backup, kBrokenRecord);
       c.laid = Laid::AsWritten;
     },
     kFreshGems, kLost, "gameData.gb.damaged", nullptr, /*isBackupKept=*/true},
    {"RecordMissingFromMainInASaveWithoutDigests",
     [](Copies& c) {
       c.main = Without(c.main, kProgressKey);
       c.laid = Laid::Unchecked;
     },
     kBackupGems},
    {"OptionsMissingFromMainInASaveWithoutDigests",
     [](Copies& c) {
       c.main = Without(c.main, SampleDataKey::playerGameOtherDataKey);
       c.laid = Laid::Unchecked;
     },
     kMainGems},
    {"RecordMissingFromBoth",
     [](Copies& c) {
       c.main = Without(c.main, kProgressKey);
       c.backup = Without(c.backup, kProgressKey);
       c.laid = Laid::Unchecked;
     },
     kFreshGems, kLost, "gameData.gb.damaged", nullptr, /*isBackupKept=*/true},
    {"RecordKeyByteChanged", [](Copies& c) { Change(c.main, "datakey_3", "datakuy_3"); }, kBackupGems},
    {"MemberNameByteChanged", [](Copies& c) { Change(c.main, "DiamonCount", "DiamonCounu"); }, kBackupGems},
    {"VersionTopBitFlipped", [](Copies& c) { c.main[11] ^= '\x80'; }, kBackupGems},
    {"VersionTopBitFlippedInASaveWithoutDigests",
     [](Copies& c) {
       c.main[11] ^= '\x80';
       c.laid = Laid::Unchecked;
     },
     kBackupGems},
    {"VersionAtItsLargest",
     [](Copies& c) {
       SetVersion(c.main, std::numeric_limits<std::int64_t>::max());
       c.laid = Laid::AsWritten;
     },
     kMainGems, nullptr, nullptr},
    {"LevelZero",
     [](Copies& c) {
       EditProgress(c.main, [](PlayerGD& p) { p.PlayerLevel = 0; });
       c.laid = Laid::AsWritten;
     },
     kMainGems, nullptr, "gameData.gb.damaged", ExpectLevelOne},
    {"LevelZeroInBoth",
     [](Copies& c) {
       for (std::string* copy : {&c.main, &c.backup}) EditProgress(*copy, [](PlayerGD& p) { p.PlayerLevel = 0; });
       c.laid = Laid::AsWritten;
     },
     kMainGems, nullptr, "gameData.gb.damaged", ExpectLevelOne},
    {"LevelBeyondTheTable",
     [](Copies& c) {
       for (std::string* copy : {&c.main, &c.backup}) {
         EditProgress(*copy, [](PlayerGD& p) { p.PlayerLevel = std::numeric_limits<int>::max(); });
       }
       c.laid = Laid::AsWritten;
     },
     kMainGems, nullptr, "gameData.gb.damaged",
     [](const Copies&) { EXPECT_EQ(PlayerGD::r().PlayerLevel, 1'999'999'999); }},
    {"GemsBelowZero",
     [](Copies& c) {
       EditProgress(c.main, [](PlayerGD& p) { p.DiamonCount = -5; });
       c.laid = Laid::AsWritten;
     },
     kBackupGems},
    {"MainOlderThanBackup",
     [](Copies& c) {
       SetVersion(c.main, SaveFile::Decode(c.backup).version - 1);
       c.laid = Laid::AsWritten;
     },
     kBackupGems, nullptr, nullptr},
    {"MainOfOneAndAHalfGigabytes",
     [](Copies& c) { c.shape = [](const fs::path& main) { fs::resize_file(main, kOneAndAHalfGigabytes); }; },
     kBackupGems},
    {"QuestListBrokenInMainOnly",
     [](Copies& c) {
       EditProgress(c.main, [](PlayerGD& p) { p.TaskInfo = kBrokenQuests; });
       c.laid = Laid::AsWritten;
     },
     kMainGems, nullptr, "gameData.gb.damaged",
     [](const Copies& c) { EXPECT_EQ(PlayerGD::r().TaskInfo, Progress(c.backup).TaskInfo); }},
    {"QuestListBrokenInBoth",
     [](Copies& c) {
       for (std::string* copy : {&c.main, &c.backup})
         EditProgress(*copy, [](PlayerGD& p) { p.TaskInfo = kBrokenQuests; });
       c.laid = Laid::AsWritten;
     },
     kMainGems, kLost},
    {"DigestsDamaged",
     [](Copies& c) {
       c.shape = [](const fs::path& main) {
         std::string digests = ReadAllBytes(main.string() + ".sum");
         digests[3] ^= 1;
         WriteAllBytes(main.string() + ".sum", digests);
       };
     },
     kMainGems, nullptr, nullptr},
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
    {"FolderWhereTheDigestsGo",
     [](Copies& c) {
       c.shape = [](const fs::path& main) {
         fs::remove(main.string() + ".sum");
         fs::create_directories(main.string() + ".sum/inside");
       };
     },
     kMainGems, nullptr, "gameData.gb.sum.damaged"},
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
    written_ = copies_;
  }

  void Lay(const Copies& copies) {
    fs::remove_all(SavePath().parent_path());
    const auto lay = [&](const fs::path& file, const std::string& sound, const std::string& damaged) {
      if (copies.laid == Laid::Unchecked) return WriteAllBytes(file, damaged);
      SaveCopy(file).Write(copies.laid == Laid::ThenDamaged ? sound : damaged);
      if (copies.laid == Laid::ThenDamaged) WriteAllBytes(file, damaged);
    };
    lay(SavePath(), written_.main, copies.main);
    lay(BackupPath(), written_.backup, copies.backup);
    if (copies.shape) copies.shape(SavePath());
    laidMain_ = fs::is_regular_file(SavePath()) && fs::file_size(SavePath()) == copies.main.size()
                    ? std::optional(ReadAllBytes(SavePath()))
                    : std::nullopt;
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

  /// The gems in a copy.
  static std::int64_t SavedGems(const fs::path& file) { return Progress(ReadAllBytes(file)).DiamonCount; }

  fs::path BackupPath() const { return SavePath().string() + ".cp"; }

  Copies copies_;
  /// The copies as the game wrote them, before the damage.
  Copies written_;
  /// The main file as it was laid, when that was a file that can be compared.
  std::optional<std::string> laidMain_;
};

TEST_P(DamagedSave, TheNewestGoodCopyOpensAndPlayGoesOnBeingSaved) {
  const Damage& damage = GetParam();
  damage.apply(copies_);
  Lay(copies_);
  StartOn(copies_);
  EXPECT_EQ(Gems(), damage.openedGems);
  if (damage.expect) damage.expect(copies_);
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
  Game().Step(kSettleSeconds);
  const std::int64_t gems = Gems();
  EXPECT_EQ(SavedGems(SavePath()), gems);
  if (!damage.isBackupKept) {
    EXPECT_EQ(SavedGems(BackupPath()), gems);
  }
  const fs::path folder = SavePath().parent_path();
  if (damage.kept) {
    const fs::path kept = folder / damage.kept;
    EXPECT_TRUE(fs::exists(kept));
    if (laidMain_ && fs::is_regular_file(kept)) {
      EXPECT_EQ(ReadAllBytes(kept), *laidMain_);
    }
  } else {
    EXPECT_FALSE(fs::exists(folder / "gameData.gb.damaged"));
  }

  Stop();
  StartAtMap();
  EXPECT_EQ(Gems(), gems);
  ExpectNotice(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Each, DamagedSave, testing::ValuesIn(kDamages),
                         [](const testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

}  // namespace

/// A purchase, the game killed at the moment the store hears that it was granted, and then the main file damaged: the
/// store will not offer the order again, so the backup must hold the grant.
TEST_F(VisitTest, APurchaseThatTheStoreHeardOfOutlivesAKillAndADamagedMainFile) {
  Log::SetEcho(false);
  StartAtMap();
  const fs::path folder = SavePath().parent_path();
  std::map<std::string, std::string> atAcknowledgement;
  {
    // The stand-in store keeps its orders in a file, and rewrites it as it is told of a grant.
    const FileFaults watch([&](FileOperation step, const fs::path& file) {
      if (step != FileOperation::Open || file.filename() != "DesktopStoreOrders.json") return false;
      atAcknowledgement.clear();
      for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file()) atAcknowledgement[entry.path().filename().string()] = ReadAllBytes(entry.path());
      }
      return false;
    });
    BuyGems();
  }
  const std::int64_t gems = Gems();
  ASSERT_TRUE(PlayerGD::r().IsBuyRemoveAd);
  Stop();

  fs::remove_all(folder);
  for (const auto& [name, bytes] : atAcknowledgement) WriteAllBytes(folder / name, bytes);
  fs::resize_file(SavePath(), fs::file_size(SavePath()) / 2);
  StartAtMap();
  Game().Allow("gameData.gb");
  EXPECT_EQ(Gems(), gems);
  EXPECT_TRUE(PlayerGD::r().IsBuyRemoveAd);
}

/// A played account's save, with one bit flipped at a time. Every start must either open the same progress or find the
/// damage: log it, or keep the damaged copy aside. BINGO_FLIPS=all flips one bit in each byte; without it, every bit of
/// the header and one in a spread of the entries.
class BitFlipSweep : public VisitTest {
 protected:
  using Files = std::map<std::string, std::string>;

  /// The account's folder as it is on the disk.
  Files Folder() const {
    Files files;
    for (const auto& entry : fs::directory_iterator(SavePath().parent_path())) {
      if (entry.is_regular_file()) files[entry.path().filename().string()] = ReadAllBytes(entry.path());
    }
    return files;
  }

  void Lay(const Files& files) const {
    fs::remove_all(SavePath().parent_path());
    for (const auto& [name, bytes] : files) WriteAllBytes(SavePath().parent_path() / name, bytes);
  }

  /// The entries of the main file, but for the record's own count of its saves.
  std::map<std::string, std::string> SavedState() const {
    static const std::regex kVersion(R"("Version":-?\d+,?)");
    std::map<std::string, std::string> state;
    for (const auto& [key, item] : SaveFile::Decode(ReadAllBytes(SavePath())).entries) {
      const auto* text = std::get_if<std::string>(&item.data);
      state[key] = text ? std::regex_replace(*text, kVersion, "") : "(not a text)";
    }
    return state;
  }

  struct Start {
    bool isFound = false;
    /// The start quit, or never reached the map: the player cannot play at all.
    bool isStuck = false;
    std::map<std::string, std::string> state;
  };

  Start StartOn(const Files& files) {
    Lay(files);
    Start start;
    try {
      StartAtMap();
      Game().Step(kSettleSeconds);
      start.isFound = !Game().Problems().empty();
    } catch (const DriverError&) {
      start.isStuck = true;
    }
    for (const auto& entry : fs::directory_iterator(SavePath().parent_path())) {
      start.isFound |= entry.path().filename().string().find(".damaged") != std::string::npos;
    }
    if (IsStarted()) Game().Allow("");
    Stop();
    start.state = SavedState();
    return start;
  }

  void Sweep(const Files& played, bool isChecked);
};

/// Once as the game writes the save, and once without its digests, as a save written before them is, so that the checks
/// of its structure and values are swept too. Without digests a flipped digit within a value that play may write cannot
/// be told from play, so there only a start that is kept from the map fails.
TEST_F(BitFlipSweep, NoFlippedBitChangesProgressUnnoticed) {
  Log::SetEcho(false);
  StartAtMap();
  PlayRound();
  Game().Step(kSettleSeconds);
  Stop();
  Files written = Folder();
  Files unchecked = written;
  std::erase_if(unchecked, [](const auto& file) { return file.first.ends_with(".sum"); });
  ASSERT_NE(unchecked.size(), written.size());
  for (const Files* laid : {&written, &unchecked}) {
    SCOPED_TRACE(laid == &written ? "with digests" : "without digests");
    Sweep(*laid, /*isChecked=*/laid == &written);
  }
}

void BitFlipSweep::Sweep(const Files& played, bool isChecked) {
  const Start reference = StartOn(played);
  ASSERT_FALSE(reference.isFound);
  ASSERT_EQ(StartOn(played).state, reference.state) << "two starts on the same save differ";

  const std::string& main = played.at("gameData.gb");
  const char* const wanted = std::getenv("BINGO_FLIPS");
  const bool isFull = wanted && std::string_view(wanted) == "all";
  // Every bit of the header, and one bit in a spread of the entries' bytes.
  constexpr std::size_t kHeaderBytes = 16;
  constexpr std::size_t kSampleStride = 37;
  std::vector<std::pair<std::size_t, int>> flips;
  for (std::size_t at = 0; at < main.size(); at += isFull || at < kHeaderBytes ? 1 : kSampleStride) {
    if (isFull || at >= kHeaderBytes) {
      flips.emplace_back(at, at % 8);
    } else {
      for (int bit = 0; bit < 8; ++bit) flips.emplace_back(at, bit);
    }
  }
  int starts = 0, changed = 0, silent = 0, silentProgress = 0, stuck = 0;
  for (const auto& [at, bit] : flips) {
    Files damaged = played;
    damaged["gameData.gb"][at] ^= static_cast<char>(1 << bit);
    const Start start = StartOn(damaged);
    ++starts;
    if (start.isStuck) {
      ++stuck;
      ADD_FAILURE() << "bit " << bit << " of byte " << at << " kept the game from the map";
      continue;
    }
    if (start.state == reference.state) continue;
    ++changed;
    if (start.isFound) continue;
    ++silent;
    const bool isProgress = start.state.at(kProgressKey) != reference.state.at(kProgressKey);
    silentProgress += isProgress;
    if (isChecked)
      ADD_FAILURE() << "bit " << bit << " of byte " << at << " changed " << (isProgress ? "the progress" : "the state")
                    << " unnoticed";
  }
  std::cout << "Starts " << starts << " on a save of " << main.size() << " bytes "
            << (played.contains("gameData.gb.sum") ? "with" : "without") << " digests; changed " << changed
            << ", unnoticed " << silent << ", of them the progress " << silentProgress << ", kept from the map "
            << stuck << '\n';
}
