/*
 * Runs asset updates against a local test server, from the check of the bundle list to the staged
 * files. The fixture lays out one bundle that is up to date, one that is old and one that is
 * absent, and serves a list that names all three. A test calls Check first, then StartSync, and
 * waits for synced_, which the SyncFinish event sets. Restart followed by Start plays the next run
 * of the game over the same folders. Downloads gather in staged_, apart from the bundles in use in
 * local_.
 */
#include <gmock/gmock.h>

#include "core/helpers/string_helper.h"
#include "data/codec/encrypt_helper.h"
#include "data/download/asset_list.h"
#include "data/download/assets_sync_manager.h"
#include "data/download/download_manager.h"
#include "data/files/file_helper.h"
#include "data/network_test.h"
#include "framework/config/folder_layout.h"
#include "framework/messages/message_bus.h"

namespace {

namespace fs = std::filesystem;
using FileHelper::ReadAllBytes;
using FileHelper::WriteAllBytes;
using testing::ElementsAre;
using testing::SizeIs;
using testing::UnorderedElementsAre;

constexpr const char* kList = "bundle_list.txt";

// One list entry: path, bar, digest. It ends in CR LF while the build line ends in LF alone, so
// the parser meets both.
std::string Line(const std::string& path, const std::string& content) {
  return path + '|' + EncryptHelper::MD5Bytes(content) + "\r\n";
}

class AssetUpdateTest : public NetworkTest {
 protected:
  // Members are set before this body runs, so the bundle names and bytes are ready here. same_
  // holds the text whose digest is listed, changed_ holds other text, and added_ is not written.
  AssetUpdateTest() {
    // The list of an earlier update, which keeps the shipped bundles from being copied.
    WriteAllBytes(local_ / kList, "earlier|1.0.1\n");
    WriteAllBytes(local_ / same_, "same");
    WriteAllBytes(local_ / changed_, "old");
    server_.Serve("/" + changed_, {.body = newBytes_});
    server_.Serve("/" + added_, {.body = addedBytes_});
    ServeList("7");
    Start();
  }

  // Needed again after each Restart, as the manager has to be given its addresses and the event
  // its listener anew.
  void Start() {
    AppConfigs::I().logLevel = LogLevel::Exception;
    AssetsSyncManager::I().Init(server_.Url("/"), staged_, kList);
    MessageManger::AddEvent(this, AssetsSyncEvent::SyncFinish, [this] { synced_ = true; });
  }

  // The extra lines go before the last bundle, so a parser that gave up at a bad line would miss
  // added_.
  void ServeList(const std::string& build, const std::string& moreLines = {}) {
    server_.Serve("/bundle_list.txt", {.body = build + "|1.0.1\n" + Line(same_, "same") + Line(changed_, newBytes_) +
                                               moreLines + Line(added_, addedBytes_)});
  }

  /// Whether the check found anything to fetch; nothing when it finished an earlier sync instead.
  std::optional<bool> Check() {
    std::optional<bool> result;
    AssetsSyncManager::I().CheckNeedSync([&](bool needSync) { result = needSync; });
    // Either outcome ends the wait. synced_ must be false beforehand, or the wait can end before
    // the answer has come.
    RunUntil([&] { return result || synced_; });
    return result;
  }

  /// Quits while the second file of a sync is on its way.
  void InterruptASync() {
    // The hanging reply keeps the sync unfinished; the real body is served only after the restart,
    // for the next run to fetch.
    server_.Serve("/" + added_, {.hangs = true});
    Check();
    AssetsSyncManager::I().StartSync();
    RunUntil([&] { return !RangesAskedOf("/" + added_).empty(); });
    StepFrames();
    Restart();
    Start();
    server_.Serve("/" + added_, {.body = addedBytes_});
  }

  std::vector<std::string> StagedFiles() const {
    std::vector<std::string> files;
    FileHelper::GetAllFiles(files, CFDefine::DownloadDir());
    // The search covers the whole download folder, so a file that landed beside staged_ shows up
    // with a leading ".." and fails the comparison.
    for (std::string& file : files) file = fs::path(file).lexically_relative(staged_);
    return files;
  }

  /// A bundle of the game's own list, as an update brings no others.
  static std::string ShippedBundle(int line) {
    // The part before the first bar is the path.
    return StringHelper::Split(StringHelper::ReadLine(ReadAllBytes(CFDefine::ShippedDir() + kList), line), '|').at(0);
  }

  const std::string same_ = ShippedBundle(2);
  const std::string changed_ = ShippedBundle(3);
  const std::string added_ = ShippedBundle(4);
  /// Served as newer, and as the one new file: the shipped copies, as a file must be the bundle that its name says.
  const std::string newBytes_ = ReadAllBytes(CFDefine::ShippedDir() + changed_);
  const std::string addedBytes_ = ReadAllBytes(CFDefine::ShippedDir() + added_);
  const fs::path local_ = CFDefine::ResDir();
  const fs::path staged_ = CFDefine::DownloadDir() + "GameRes";
  bool synced_ = false;
};

TEST_F(AssetUpdateTest, StagesWhatIsOutOfDateAndIgnoresHostileLines) {
  // Climbing paths, an absolute one, a bare folder and a bundle the game does not ship. In "..?x"
  // the question mark would begin a query in an address, leaving "..".
  ServeList("7", "\nno bar\n" + Line("../up", "x") + Line("/etc/x", "x") + Line("a/../../b", "x") + Line("..?x", "x") +
                     Line("dir/", "x") + Line("", "x") + Line("not.shipped.bundle", "x"));
  EXPECT_EQ(Check(), true);
  AssetsSyncManager::I().StartSync();
  RunUntil([&] { return synced_; });
  EXPECT_THAT(StagedFiles(), UnorderedElementsAre(added_, kList, changed_));
  // The list and the two outdated bundles: no other line led to a request.
  EXPECT_THAT(server_.Requests(), SizeIs(3));
  EXPECT_EQ(ReadAllBytes(staged_ / changed_), newBytes_);
  // A sync only stages; the bundle in use stays as it was.
  EXPECT_EQ(ReadAllBytes(local_ / changed_), "old");
}

TEST_F(AssetUpdateTest, AFileWithAnotherDigestIsDeletedAndNotFetchedAgainWhileTheListStaysTheSame) {
  server_.Serve("/" + added_, {.body = "tampered"});
  Check();
  AssetsSyncManager::I().StartSync();
  RunUntil([&] { return !TakeFailures().empty(); });
  // Gives a wrongly sent finish event a few frames to arrive before its absence is checked.
  StepFrames(3);
  EXPECT_FALSE(synced_);
  EXPECT_THAT(StagedFiles(), UnorderedElementsAre(kList, changed_));

  const auto fetches = [&] { return std::ranges::count(server_.Requests(), "/" + added_, &TestServer::Request::path); };
  Restart();
  Start();
  EXPECT_EQ(Check(), false);
  EXPECT_EQ(fetches(), 1);
  // Only the build number differs here, and that is enough for the refused file to be wanted
  // again.
  ServeList("8");
  EXPECT_EQ(Check(), true) << "a newer list is tried afresh";
}

TEST_F(AssetUpdateTest, AnotherBundleUnderItsOwnDigestIsSetAsideAndNotFetchedAgain) {
  // These bytes match the digest in the list served below, so the digest check passes and only the
  // content can show that the bundle belongs to another name.
  const std::string other = ReadAllBytes(CFDefine::ShippedDir() + same_);
  server_.Serve("/" + added_, {.body = other});
  server_.Serve("/bundle_list.txt",
                {.body = "7|1.0.1\n" + Line(same_, "same") + Line(changed_, newBytes_) + Line(added_, other)});
  EXPECT_EQ(Check(), true);
  AssetsSyncManager::I().StartSync();
  RunUntil([&] { return synced_; });
  EXPECT_THAT(StagedFiles(), UnorderedElementsAre(kList, changed_));
  // The refused bundle is kept beside the others under an added extension, with its bytes
  // unchanged.
  EXPECT_EQ(ReadAllBytes(local_ / (added_ + std::string(CFDefine::RefusedExtension))), other);
  EXPECT_THAT(TakeFailures(), ElementsAre(testing::HasSubstr(added_)));

  // Still true from the first sync, it would end the next waits at once.
  synced_ = false;
  EXPECT_EQ(Check(), true) << "the newer file is still to be moved in";
  AssetsSyncManager::I().StartSync();
  RunUntil([&] { return synced_; });
  EXPECT_EQ(std::ranges::count(server_.Requests(), "/" + added_, &TestServer::Request::path), 1);
}

TEST_F(AssetUpdateTest, AnInterruptedSyncGoesOnWhileTheServerHasTheSameBuild) {
  InterruptASync();
  // No answer means that the check finished the earlier sync itself. The bundle completed before
  // the restart is not asked for again.
  EXPECT_EQ(Check(), std::nullopt);
  EXPECT_THAT(RangesAskedOf("/" + changed_), SizeIs(1));
  EXPECT_THAT(StagedFiles(), UnorderedElementsAre(added_, kList, changed_));
}

TEST_F(AssetUpdateTest, AnInterruptedSyncOfAnotherBuildIsDropped) {
  InterruptASync();
  ServeList("8");
  EXPECT_EQ(Check(), true);
  EXPECT_TRUE(DownloadManager::I().GetNoFinishTask().empty());
  // The bundle already staged for build 7 goes too; just the new list remains.
  EXPECT_THAT(StagedFiles(), ElementsAre(kList));
}

TEST_F(AssetUpdateTest, AFirstCheckCopiesTheShippedBundlesWhichThenMatchTheirList) {
  // Without a local list the check counts as the first one and copies the shipped bundles.
  fs::remove_all(local_);
  const std::string shipped = ReadAllBytes(CFDefine::ShippedDir() + kList);
  server_.Serve("/bundle_list.txt", {.body = shipped});
  // An empty list would make the "nothing to fetch" below prove nothing.
  ASSERT_FALSE(ParseAssetList(shipped).empty());
  std::string buildCode;
  AssetsSyncManager::I().GetShippedBuildCode([&](std::string code) { buildCode = code; });
  EXPECT_EQ(Check(), false);
  EXPECT_TRUE(shipped.starts_with(buildCode + '|'));
  EXPECT_EQ(ReadAllBytes(local_ / kList), shipped);
  EXPECT_FALSE(fs::exists(CFDefine::CacheDir() + "AssetsCopy"));
}

TEST_F(AssetUpdateTest, WithUpdatesOffNothingStarts) {
  AppConfigs::I().UpdateMode = false;
  AssetsSyncManager::I().StartSync();
  EXPECT_TRUE(DownloadManager::I().GetNoFinishTask().empty());
}

TEST_F(AssetUpdateTest, NoDamageToAListYieldsAPathOutsideTheFolder) {
  // One changed byte is enough to make these paths dangerous: x as a dot turns "x./a" into "../a",
  // and x as a slash makes it absolute.
  const std::string list = "7|1.0.1\n" + Line("x./a", "a") + Line("b/.x/c", "c");
  for (std::size_t index = 0; index < list.size(); ++index) {
    for (const char byte : {'.', '/', '|', '\n', '\0', '\xff'}) {
      std::string damaged = list;
      damaged[index] = byte;
      // The undamaged beginning is added after the damaged list, so a list cut off at each
      // position is parsed as well.
      for (const AssetListEntry& entry : ParseAssetList(damaged + list.substr(0, index))) {
        // Joining with an absolute path discards local_, and normalising resolves "..", so both
        // kinds of escape fail the prefix test.
        EXPECT_TRUE((local_ / entry.path).lexically_normal().string().starts_with(local_.string())) << entry.path;
      }
    }
  }
}

}  // namespace
