/*
 * Covers the file, folder and compression helpers on real files in a temporary folder. The fixture
 * builds a small tree in which each file contains its own relative name. Listing turns a folder
 * into "path=content" lines, so copies, deletions and unpacked archives can be compared as a
 * whole.
 */
#include <gmock/gmock.h>

#include "core/helpers/string_helper.h"
#include "data/files/compress_helper.h"
#include "data/files/file_helper.h"
#include "platform/device/temporary_folder.h"

namespace {

namespace fs = std::filesystem;
using namespace CompressHelper;
using namespace FileHelper;
using testing::ElementsAre;
using testing::IsEmpty;

class FilesTest : public testing::Test {
 protected:
  FilesTest() {
    for (const char* name : {"z", "f", "up/g"}) WriteAllBytes(tree_ / name, name);
  }

  // Gives files only, so folders left empty do not show. A folder's own files come before those of
  // its subfolders, which puts z ahead of up/g.
  static std::vector<std::string> Listing(const fs::path& dir) {
    std::vector<std::string> files;
    GetAllFiles(files, dir);
    for (std::string& file : files) file = fs::path(file).lexically_relative(dir).string() + '=' + ReadAllBytes(file);
    return files;
  }

  const TemporaryFolder folder_;
  const fs::path tree_ = folder_.Path() / "tree";
  const fs::path other_ = folder_.Path() / "other";
};

TEST_F(FilesTest, CopiesListsAndClearsTrees) {
  WriteAllBytes(other_ / "f", "replaced");
  CopyDirectory(tree_, other_);
  AppendBytes(other_ / "z", "!");
  EXPECT_THAT(Listing(other_), ElementsAre("f=f", "z=z!", "up/g=up/g"));
  // A copy into the source itself would meet its own output while it runs.
  EXPECT_ANY_THROW(CopyDirectory(tree_, tree_ / "inner"));
  // Ignoring case, this path begins with the path of the source, and it is refused as well
  // although it lies beside it.
  EXPECT_ANY_THROW(CopyDirectory(tree_, folder_.Path() / "TREES"));

  DeleteSubFiles(other_);
  // Only the files directly in the folder went; those in subfolders stay.
  EXPECT_THAT(Listing(other_), ElementsAre("up/g=up/g"));
  CleanDirectory(tree_);
  EXPECT_THAT(Listing(tree_), IsEmpty());
}

TEST(Compression, RoundTripsAndRefusesDamageAndWrongPasswords) {
  const std::string text = std::string(5000, 'b') + "ingo";
  const std::string gzip = CompressString(text);
  EXPECT_TRUE(gzip.starts_with("\x1f\x8b"));
  EXPECT_EQ(DeCompressString(gzip), text);
  // The last bytes of a gzip stream hold the length of the text, so even one missing byte must be
  // noticed.
  EXPECT_ANY_THROW(DeCompressBytes(gzip.substr(0, gzip.size() - 1)));

  EXPECT_EQ(ZipDeCompressString(ZipCompressString(text, ""), ""), text);
  const std::string locked = ZipCompressString(text, "word");
  EXPECT_EQ(ZipDeCompressString(locked, "word"), text);
  EXPECT_ANY_THROW(ZipDeCompressBytes(locked, "wrong"));
  EXPECT_ANY_THROW(ZipDeCompressBytes(gzip, ""));
}

TEST_F(FilesTest, AnArchiveUnpacksBesideItselfButNeverOutsideItsFolder) {
  const fs::path archive = folder_.Path() / "other.zip";
  ZipCommpressFile(tree_, archive, "word", 9);
  // Without a target the archive is unpacked into a folder named after it, here "other".
  ZipDeCommpressFile(archive, {}, "word");
  EXPECT_EQ(Listing(other_), Listing(tree_));

  fs::remove_all(other_);
  // Both names have four characters, so the sizes and offsets in the archive still hold and only
  // the path is changed.
  WriteAllBytes(archive, StringHelper::Replace(ReadAllBytes(archive), "up/g", "../g"));
  ZipDeCommpressFile(archive, other_, "word");
  // The entry that leads outside is skipped and the rest is still unpacked.
  EXPECT_THAT(Listing(other_), ElementsAre("f=f", "z=z"));
  EXPECT_FALSE(fs::exists(folder_.Path() / "g"));

  CleanDirectory(tree_);
  // The tree has no files left, and an archive without any must still open.
  ZipCommpressFile(tree_, archive, "", 0);
  EXPECT_NO_THROW(ZipDeCommpressFile(archive, tree_, ""));
}

}  // namespace
