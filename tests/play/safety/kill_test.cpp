// The game is killed again and again on one data folder. Each life is a process of its own, which sends itself SIGKILL
// at a seeded moment, so a failure repeats exactly. BINGO_KILLS sets the number of lives.
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>

#include "framework/scheduling/scheduler.h"
#include "platform/device/files.h"
#include "platform/device/files_writer.h"
#include "play/safety/visit_test.h"

namespace {

constexpr int kDefaultKills = 6;
// About as many as a visit has.
constexpr int kVisitFrames = 6000;
constexpr int kVisitWriteSteps = 120;

/// How many more frames, or steps of a file's write, the game has to live. A negative count never runs out.
struct Fuse {
  int frames = -1;
  int writeSteps = -1;
};

class KillDeathTest : public VisitTest {
 protected:
  [[noreturn]] void Live(int seed, Fuse fuse) {
    const FileFaults observer([&](FileOperation step, const std::filesystem::path& file) {
      if (step == FileOperation::Read) return false;
      // On the disk's writer: the file just renamed into place is the one that a restart must find.
      if (step == FileOperation::SyncFolder && file == SavePath()) std::ofstream(witness_) << SavedProgress();
      if (fuse.writeSteps-- == 0) Die();
      return false;
    });
    OpenSave(seed);
    SchudleManger::I().PerFrame([&] {
      if (fuse.frames-- == 0) Die();
      return true;
    });

    // The dialog that asks for a rating would come between the taps.
    PlayerGD::w().GameRateSate = 2;
    Game().PassLoading();
    CollectBonus();
    BuyGems();
    PlayRound();
    Die();
  }

  /// Starts the game, and throws unless it finds what the last completed write held.
  void OpenSave(int seed) {
    const std::string written = Files::Read(witness_).value_or("");
    Start({.seed = static_cast<unsigned>(seed), .settings = {"jumpGreenTourguide=true"}});
    Game().WaitUntil("the account to open", AccountDataManager::IsOpen);
    if (StoredProgress() != written) throw DriverError("Found " + StoredProgress() + " in place of " + written);
  }

 private:
  /// The record of wealth and level in the main save file.
  std::string SavedProgress() const {
    const SaveFile save = SaveFile::Decode(FileHelper::ReadAllBytes(SavePath()));
    return std::get<std::string>(save.entries.at(std::string(SampleDataKey::playerGameDatakey)).data);
  }

  /// The writer's thread dies at once: the game's records belong to the main thread.
  [[noreturn]] void Die() {
    if (DiskWriter::IsWriterThread() || !IsStarted() || Game().Problems().empty()) std::raise(SIGKILL);
    std::cerr << "Logged " << Game().Problems().front() << '\n';
    std::_Exit(EXIT_FAILURE);
  }

  const std::filesystem::path witness_ = DataFolder() / "last_written";
};

TEST_F(KillDeathTest, EveryRestartOpensTheLastCompletedWrite) {
  const char* const wanted = std::getenv("BINGO_KILLS");
  const int kills = wanted ? std::stoi(wanted) : kDefaultKills;
  std::minstd_rand random;
  for (int life = 1; life <= kills; ++life) {
    const Fuse fuse = life % 2 == 0 ? Fuse{.frames = static_cast<int>(random() % kVisitFrames)}
                                    : Fuse{.writeSteps = static_cast<int>(random() % kVisitWriteSteps)};
    ASSERT_EXIT(Live(life, fuse), testing::KilledBySignal(SIGKILL), "") << "in life " << life;
  }
  OpenSave(1);
  EXPECT_TRUE(PlayerGD::r().IsBuyRemoveAd) << "no life got as far as its purchase";
}

}  // namespace
