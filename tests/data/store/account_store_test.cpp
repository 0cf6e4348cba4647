/*
 * Tests the account store down to its bytes on disk: the main file, its backup, the digests beside
 * each and the damaged files kept aside. A set is deferred unless its last argument asks for an
 * immediate write, and the writes are finished by DiskWriter, so files are read here only after
 * waiting for it. Most tests save known values, damage a file or make a file operation fail,
 * restart, and check that one whole saved state is found. They also check what was logged and what
 * the player was told.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "data/codec/encrypt_helper.h"
#include "data/files/file_helper.h"
#include "data/store/account_data_manager.h"
#include "data/store/save_file.h"
#include "data/store/store_hooks.h"
#include "platform/device/files.h"
#include "platform/device/files_writer.h"
#include "platform/scene/log.h"
#include "support/account_test.h"

namespace {

namespace fs = std::filesystem;
namespace Store = AccountDataManager;
using FileHelper::WriteAllBytes;
using testing::Contains;
using testing::HasSubstr;

/// The file once the writes handed over so far are done.
std::string ReadAllBytes(const fs::path& file) {
  // A save is only handed over when the store call returns, so without the wait a test could read
  // the file from before it.
  DiskWriter::WaitForAll();
  return FileHelper::ReadAllBytes(file);
}

class AccountStoreTest : public AccountTest {
 protected:
  AccountStoreTest() { Log::SetEcho(false); }

  /// Writes both keys in one save, and waits for the backup.
  static void SaveBoth(int value) {
    // Deferred, but the immediate write of the next line carries it too. One file therefore holds
    // both values, and a mix of old and new would show a torn save.
    Store::SetInt("gems", value);
    Store::SetString("coins", std::to_string(value), true);
    StepSeconds(1.2f);
  }

  static void ExpectBoth(int value) {
    EXPECT_EQ(Store::GetInt("gems"), value);
    EXPECT_EQ(Store::GetString("coins"), std::to_string(value));
  }

  static fs::path Digests(const fs::path& copy) { return copy.string() + ".sum"; }

  // The two paths below are built from this one, so it has to be declared first.
  const fs::path main_ = DataFolder() / "GameData/AccountData/Guest/gameData.gb";
  const fs::path backup_ = main_.string() + ".cp";
  const fs::path damaged_ = main_.string() + ".damaged";
};

TEST_F(AccountStoreTest, TheFileHasTheExactFormat) {
  Store::SetLong("a", 1, true);
  // Compared byte by byte, since a change of layout could still read back its own files while no
  // longer opening the saves players have.
  EXPECT_EQ(ByteHelper::ToHex(ReadAllBytes(main_)),
            "23000000"
            "0100000000000000"
            "01000000"
            "0161"
            "01"
            "0100000000000000"
            "0000000000000000");
  Store::DeleteAll(true);
  EXPECT_EQ(ByteHelper::ToHex(ReadAllBytes(main_)), "10000000020000000000000000000000");
}

TEST_F(AccountStoreTest, DeferredChangesShareOneWriteWhichAnImmediateOneReplaces) {
  // The version in the file rises by one with each write, so it serves as a count of the writes.
  const auto version = [this] { return SaveFile::Decode(ReadAllBytes(main_)).version; };
  Store::SetFloat("share", 0.5f);
  StepFrames(15);
  // Comes on frame 15 and does not restart the delay: the next frame writes both values at once.
  // The length is given because the text begins with a zero byte.
  Store::SetBytes("bytes", std::string("\0\1", 2));
  EXPECT_FALSE(fs::exists(main_));
  StepFrames();
  EXPECT_EQ(version(), 1);

  Store::SetInt("dropped", 1);
  // The immediate write takes over the deferred one, so 20 frames later the version is 2 and not
  // 3.
  Store::DeleteKey("dropped", true);
  StepFrames(20);
  EXPECT_EQ(version(), 2);
  Store::SetInt("later", 3);
  StepFrames(16);

  Restart();
  EXPECT_EQ(Store::GetFloat("share"), 0.5f);
  EXPECT_EQ(Store::GetBytes("bytes"), std::string("\0\1", 2));
  EXPECT_FALSE(Store::HasKey("dropped"));
  EXPECT_EQ(Store::GetInt("later"), 3);
}

TEST_F(AccountStoreTest, WhicheverStepOfASaveFailsARestartFindsAWholeState) {
  using enum FileOperation;
  for (const fs::path& victim : {main_, backup_, Digests(main_), Digests(backup_)}) {
    for (const FileOperation failing : {CreateFolder, Open, Write, Sync, Close, Rename, SyncFolder}) {
      SCOPED_TRACE(victim.filename().string() + ", step " + std::to_string(static_cast<int>(failing)));
      SaveBoth(1);
      {
        // The fault lasts only for this block. The restart below works with a sound disk and sees
        // what the failed save left behind.
        const FileFaults faults(
            [&](FileOperation step, const fs::path& file) { return step == failing && file == victim; });
        SaveBoth(2);
      }
      EXPECT_THAT(TakeFailures(), Contains(HasSubstr("gameData.gb")));
      EXPECT_NO_THROW(SaveFile::Decode(ReadAllBytes(backup_)));
      Restart();
      // The digests are written before their file, so a failure there keeps the new main file from
      // being written as well.
      const bool isMainWritten = victim != main_ && victim != Digests(main_);
      // At SyncFolder the rename is already done and the new file is in place, so 2 is found. A
      // main file that fails at an earlier step leaves the old one, with 1.
      ExpectBoth(isMainWritten || (victim == main_ && failing == SyncFolder) ? 2 : 1);
    }
  }
}

TEST_F(AccountStoreTest, ACutOrMissingMainFileIsKeptAsideAndRestoredFromTheBackup) {
  SaveBoth(5);
  const std::string whole = ReadAllBytes(main_);
  // Cuts the file to every length from 0 up. The last round, at full length, removes it instead.
  for (std::size_t length = 0; length <= whole.size(); ++length) {
    fs::resize_file(main_, length);
    if (length == whole.size()) fs::remove(main_);
    Restart();
    ExpectBoth(5);
    // Stops at once on a mismatch, because the next round cuts the file restored here.
    ASSERT_EQ(ReadAllBytes(main_), whole);
    if (length < whole.size()) {
      EXPECT_EQ(ReadAllBytes(damaged_).size(), length);
      EXPECT_THAT(TakeFailures(), Contains(HasSubstr("Kept")));
    }
  }
}

TEST_F(AccountStoreTest, WhenNoCopyReadsTheAccountStartsAfreshAndSaysSo) {
  SaveBoth(1);
  SaveBoth(2);
  PDM::ChangeAccount("other");
  // The account is closed and its writes are done, so nothing can overwrite the files once they
  // are cut.
  DiskWriter::WaitForAll();
  for (const fs::path& file : {main_, backup_}) fs::resize_file(file, 20);
  std::vector<SaveNotice> told;
  // Set before the account opens, as the loss of a whole file is found and told on opening.
  StoreHooks::I().tell = [&told](SaveNotice notice) { told.push_back(notice); };
  PDM::ChangeAccount(ProjectDefine::GuestId);
  EXPECT_FALSE(Store::HasKey("gems"));
  EXPECT_EQ(told, std::vector{SaveNotice::Lost});
  TakeFailures();

  SaveBoth(3);
  EXPECT_EQ(ReadAllBytes(backup_), ReadAllBytes(main_));
  for (const fs::path& file : {damaged_, fs::path(backup_.string() + ".damaged")}) EXPECT_EQ(fs::file_size(file), 20u);
  // Saving works again after the loss, and the notice is not repeated.
  EXPECT_EQ(told.size(), 1u);
}

TEST_F(AccountStoreTest, ADamagedBackupIsKeptAsideAndWrittenAfresh) {
  SaveBoth(1);
  fs::resize_file(backup_, 20);
  // The main file is sound, yet the backup is checked at the start too, not first when it is
  // needed.
  Restart();
  ExpectBoth(1);
  EXPECT_THAT(TakeFailures(), Contains(HasSubstr("Kept")));
  SaveBoth(2);
  EXPECT_EQ(ReadAllBytes(backup_), ReadAllBytes(main_));
  EXPECT_EQ(fs::file_size(backup_.string() + ".damaged"), 20u);
}

TEST_F(AccountStoreTest, AFileWithAFlippedByteOpensWholeOrGivesWayToTheBackup) {
  Store::SetBytes("events", "xyz");
  SaveBoth(5);
  const std::string whole = ReadAllBytes(main_);
  int refused = 0;
  for (std::size_t index = 0; index < whole.size(); ++index) {
    // Flips the lowest bit, all bits but the highest, and all eight.
    for (const char bits : {'\x01', '\x7f', '\xff'}) {
      std::string damaged = whole;
      damaged[index] ^= bits;
      WriteAllBytes(main_, damaged);
      WriteAllBytes(backup_, whole);
      Restart();
      // The file kept aside may be from an earlier round, so its bytes are compared with those
      // damaged in this one.
      if (!fs::exists(damaged_) || ReadAllBytes(damaged_) != damaged) {
        EXPECT_EQ(SaveFile::Decode(ReadAllBytes(main_)).entries.size(), 3u);
        continue;
      }
      ++refused;
      ExpectBoth(5);
      EXPECT_THAT(TakeFailures(), Contains(HasSubstr("Cannot read")));
      SaveBoth(6);
      Restart();
      ASSERT_NO_FATAL_FAILURE(ExpectBoth(6));
      EXPECT_EQ(ReadAllBytes(backup_), ReadAllBytes(main_));
    }
  }
  // Without this the test would also pass if every damaged file were opened as sound.
  EXPECT_GT(refused, 0);
}

TEST_F(AccountStoreTest, ASaveWithoutDigestsOpensAsItIsAndGainsThemAtItsNextWrite) {
  SaveBoth(3);
  fs::remove(Digests(main_));
  Restart();
  ExpectBoth(3);
  SaveBoth(4);
  std::string flipped = ReadAllBytes(main_);
  // Turns the key "coins" into "cnins". The file still decodes, so only the digests can tell that
  // these bytes were never saved.
  flipped[flipped.find("coins") + 1] ^= 1;
  WriteAllBytes(main_, flipped);
  Restart();
  ExpectBoth(4);
  EXPECT_EQ(ReadAllBytes(damaged_), flipped);
  EXPECT_THAT(TakeFailures(), Contains(HasSubstr("not any that were written")));
}

TEST_F(AccountStoreTest, DamagedDigestsLeaveTheirCopyToBeReadAsItIs) {
  SaveBoth(3);
  std::string digests = ReadAllBytes(Digests(main_));
  digests[0] ^= 1;
  WriteAllBytes(Digests(main_), digests);
  Restart();
  ExpectBoth(3);
  // Only the digests are at fault, so the copy they belong to is not set aside.
  EXPECT_FALSE(fs::exists(damaged_));
  EXPECT_THAT(TakeFailures(), Contains(HasSubstr("gameData.gb.sum")));
}

TEST_F(AccountStoreTest, ALeftoverTemporaryFolderDoesNotBlockSaving) {
  for (const fs::path& file : {main_, backup_}) {
    fs::create_directories(file.string() + ".tmp");
    // A file inside keeps the folder from being removed as an empty one. It has to be moved aside
    // with its contents.
    std::ofstream(file.string() + ".tmp/left") << "left";
  }
  SaveBoth(1);
  Restart();
  ExpectBoth(1);
  EXPECT_EQ(ReadAllBytes(backup_), ReadAllBytes(main_));
  EXPECT_TRUE(fs::exists(main_.string() + ".tmp.damaged/left"));
  EXPECT_THAT(TakeFailures(), Contains(HasSubstr("Kept")));
}

TEST_F(AccountStoreTest, WritesFailingForAWhileAreToldOnceAndSoIsTheirEnd) {
  std::vector<SaveNotice> told;
  StoreHooks::I().tell = [&told](SaveNotice notice) { told.push_back(notice); };
  const auto version = [this] { return SaveFile::Decode(ReadAllBytes(main_)).version; };
  SaveBoth(1);
  const std::int64_t before = version();
  // Two seconds of failures pass in silence, while twelve are told, and so is the recovery after
  // them.
  for (const float failingSeconds : {2.f, 12.f}) {
    {
      const FileFaults fullDisk([](FileOperation step, const fs::path&) { return step == FileOperation::Write; });
      Store::SetInt("gems", 2, true);
      StepSeconds(failingSeconds);
    }
    // No new change is made here, so the version can rise only if the failed write is tried again.
    StepSeconds(6);
    TakeFailures();
  }
  EXPECT_EQ(told, (std::vector{SaveNotice::Failing, SaveNotice::Working}));
  EXPECT_EQ(version(), before + 2) << "only the writes that succeeded count";
}

TEST_F(AccountStoreTest, AnIdCannotLeadOutOfTheAccountsFolder) {
  for (const char* id : {".", "..", "../x", "a/b", "/x"}) {
    PDM::ChangeAccount(id);
    EXPECT_FALSE(Store::IsOpen()) << id;
    EXPECT_EQ(TakeFailures().size(), 1u);
  }
  // An empty id is allowed and has a folder of its own.
  PDM::ChangeAccount("");
  Store::SetInt("a", 1, true);
  DiskWriter::WaitForAll();
  EXPECT_TRUE(fs::exists(Store::AccountDataDir() + "gameData.gb"));
}

TEST_F(AccountStoreTest, ClearingLeavesNoFileEvenWithSavesPending) {
  SaveBoth(1);
  Store::SetInt("gems", 2);
  PDM::ClearnData();
  // Time enough for the deferred write of 2, which would create the folder again if it were still
  // pending.
  StepSeconds(2);
  EXPECT_FALSE(Store::IsOpen());
  EXPECT_FALSE(fs::exists(Store::AccountDataDir()));
}

TEST_F(AccountStoreTest, AKeyExpiresByItsTime) {
  WallClock::Pin(DateTime(2024, 5, 15));
  Store::SetInt("offer", 1);
  Store::SetKeyTime("offer", DateTime::Now());
  WallClock::Advance(TimeSpan::FromSeconds(60));
  // After exactly 60 seconds a limit of 60 is not yet passed, but one of 59 is. The call that
  // finds the key expired also removes it.
  EXPECT_FALSE(Store::CheckIsOutTime("offer", 60, true));
  EXPECT_TRUE(Store::CheckIsOutTime("offer", 59, true));
  EXPECT_FALSE(Store::HasKey("offer"));
}

}  // namespace
