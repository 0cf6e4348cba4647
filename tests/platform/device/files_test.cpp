/*
 * Makes the steps of a durable write fail one by one and checks that a whole file remains, then
 * checks how unreadable paths and a second lock holder are answered. WriteDurably returns an
 * error, so a false result means success.
 */
#include "platform/device/files.h"

#include <gtest/gtest.h>

#include "platform/device/folder_lock.h"
#include "platform/device/temporary_folder.h"

namespace {

TEST(FilesTest, AFailureAtAnyStepLeavesOneWholeFile) {
  using enum FileOperation;
  for (const FileOperation failing : {CreateFolder, Open, Write, Sync, Close, Rename, SyncFolder}) {
    SCOPED_TRACE(static_cast<int>(failing));
    const TemporaryFolder folder;
    const auto file = folder.Path() / "saves" / "game";
    ASSERT_FALSE(Files::WriteDurably(file, "old state"));

    const FileFaults faults([&](FileOperation operation, const auto&) { return operation == failing; });
    EXPECT_TRUE(Files::WriteDurably(file, "new state"));
    // The folder is synced after the rename, so a failure there is reported although the new state
    // is already in place.
    EXPECT_EQ(Files::Read(file), failing == SyncFolder ? "new state" : "old state");
    // One entry means that no half-written temporary file stays behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);
  }
}

TEST(FilesTest, TellsAnEmptyFileFromOneThatCannotBeRead) {
  const TemporaryFolder folder;
  ASSERT_FALSE(Files::WriteDurably(folder.Path() / "empty", ""));

  EXPECT_EQ(Files::Read(folder.Path() / "empty"), "");
  EXPECT_EQ(Files::Read(folder.Path() / "missing"), std::nullopt);
  EXPECT_EQ(Files::Read(folder.Path()), std::nullopt);
  EXPECT_TRUE(Files::WriteDurably(folder.Path() / "empty" / "below a file", "bytes"));
}

TEST(FolderLockTest, AdmitsOneHolderAtATime) {
  const TemporaryFolder folder;
  {
    const FolderLock first(folder.Path());
    EXPECT_THROW(FolderLock{folder.Path()}, std::runtime_error);
  }
  EXPECT_NO_THROW(FolderLock{folder.Path()});
}

}  // namespace
