/*
 * Checks the services that live for the whole run and the helpers around them: the shared host,
 * the instance registry, back key and idle watching, the log file, the asset list header, the file
 * cache, MD4 and caller names. Timed behaviour is driven by stepping seconds, and results are read
 * from recorded callbacks, files on disk or stored settings.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "core/helpers/string_helper.h"
#include "framework/config/folder_layout.h"
#include "framework/config/logger.h"
#include "framework/nodes/util.h"
#include "framework/services/frame_meter.h"
#include "framework/services/input_watcher.h"
#include "framework/services/instance_registry.h"
#include "framework/services/md4.h"
#include "platform/device/files.h"
#include "platform/device/stored_settings.h"
#include "platform/ui/input/input.h"
#include "support/framework_test.h"

using testing::ElementsAre;
using testing::MatchesRegex;

namespace {

class ServicesTest : public FrameworkTest {
 protected:
  static void PressBack() {
    Input::PressKey(Key::Back);
    Input::ReleaseKey(Key::Back);
    // The steps let the watcher see the press, and they are short enough for two calls in a row to
    // count as a double press.
    StepFrames(2);
  }

  const std::string logFile = CFDefine::TempDir() + "Log/log.txt";
};

TEST_F(ServicesTest, ServicesShareAHostThatOutlivesScenesAndAreNeverReplaced) {
  const Handle<Node> host = FrameManager::I().Owner();
  EXPECT_EQ(PlayerInputManager::I().Owner(), host);
  Scene::Load(*Node::CreateTemplate("empty"));
  StepSeconds(2.5f);
  EXPECT_NEAR(FrameManager::I().NowFrameRate(), 30, 1);

  // Once the host is destroyed, asking for a service throws and does not build a new host, as the
  // search by name confirms.
  host->Destroy();
  EXPECT_FALSE(FrameManager::I().IsAlive());
  StepFrames();
  EXPECT_THROW(FrameManager::I(), DeadHandleError);
  EXPECT_FALSE(Scene::FindNode("[GameManager]"));
}

TEST_F(ServicesTest, AServiceInTheSceneIsUsedWhereItIs) {
  // Placed before the service is first asked for, so the lookup finds this component and needs no
  // host.
  const auto placed = Node::Create("Launcher")->Add<FrameManager>();
  EXPECT_EQ(&FrameManager::I(), placed.Get());
}

TEST_F(ServicesTest, TheRegistryAnswersTheNewestCopy) {
  auto& registry = SingleInstanceManager::I();
  Node* const first = Node::Create("First").Get();
  Node* const second = Node::Create("Second").Get();
  // The first node is registered both before and after the second. Destroying it must take out
  // both entries, or a dead node could be answered.
  for (Node* copy : {first, second, first}) registry.AddInstance(copy);
  EXPECT_EQ(registry.GetInstance<Node>().Get(), first);
  registry.DestroyInstance(first);
  EXPECT_EQ(registry.GetInstance<Node>().Get(), second);
}

TEST_F(ServicesTest, TheBackKeyGivesASingleOrADoublePress) {
  std::vector<std::string> presses;
  PlayerInputManager::I().onAnglePress.Add([&] { presses.push_back("single"); });
  PlayerInputManager::I().onDoublePrss.Add([&] { presses.push_back("double"); });
  PressBack();
  PressBack();
  StepSeconds(1);
  PressBack();
  // The lone third press is not reported yet: a single press is known only once the time for a
  // second one has run out.
  EXPECT_THAT(presses, ElementsAre("double"));
  StepSeconds(0.3f);
  EXPECT_THAT(presses, ElementsAre("double", "single"));
}

TEST_F(ServicesTest, AWatchTellsOfIdlenessOnceAndOfTheReturn) {
  std::vector<bool> idleReports;
  // Kept in a variable because the same callback is needed again to remove the watch.
  const PlayerInputManager::NoInputAction watch = [&](bool noInput, bool) { idleReports.push_back(noInput); };
  PlayerInputManager::I().CheckNoInput(4, watch);
  StepSeconds(3);
  Gestures::Tap(Vec2());
  // Six seconds have passed in all, but only 3 since the tap, which is under the limit of 4.
  StepSeconds(3);
  EXPECT_TRUE(idleReports.empty());
  // Now 9 seconds since the tap, yet idleness is reported once only; the next tap reports the
  // return.
  StepSeconds(6);
  Gestures::Tap(Vec2());
  PlayerInputManager::I().RemoveNoInput(watch);
  // Longer than the limit, so a watch that had not been removed would add a third report.
  StepSeconds(5);
  EXPECT_THAT(idleReports, ElementsAre(true, false));
}

TEST_F(ServicesTest, TheLogFileStartsAfreshWhenTooLongAndKeepsToItsLevel) {
  // One byte over 5 MiB, so the old content must go. The pattern below has to match the whole
  // file, which rules out any remaining x as well as the "chatter" below the level.
  ASSERT_FALSE(Files::WriteDurably(logFile, std::string(5 * 1024 * 1024 + 1, 'x')));
  CLoger::I().Init(logFile, true, LogLevel::Warning);
  Log::Info("chatter");
  CLoger::LogWarning("odd");
  CLoger::LogError("bad");
  StepSeconds(2.2f);
  TakeFailures();
  EXPECT_THAT(*Files::Read(logFile), MatchesRegex("[0-9-]{8} [0-9:]{8}.Warning.[^ ]*:TestBody.odd\n"
                                                  "[0-9-]{8} [0-9:]{8}.Error.bad \r\n  StackTrace:-->.*\n"));
}

TEST_F(ServicesTest, AFailedAppendEndsFileLogging) {
  // A folder under the log file's own name makes every attempt to append fail.
  std::filesystem::create_directories(logFile);
  CLoger::I().Init(logFile, true, LogLevel::Log);
  Log::Info("first");
  StepSeconds(2.2f);
  ExpectFailureLogged("Cannot append");

  // Were lines still gathered, a second start would write them.
  Log::Info("second");
  CLoger::I().Init(logFile + "2", true, LogLevel::Log);
  StepSeconds(2.2f);
  EXPECT_FALSE(Files::Read(logFile + "2"));
}

TEST_F(ServicesTest, AnAssetListOpensWithBuildCodeAndVersion) {
  EXPECT_EQ(CFDefine::ReadBundleBuildCode("12|1.0.1\r\na|b"), "12");
  EXPECT_EQ(CFDefine::ReadBundleAppVersion("12|1.0.1\r\na|b"), "1.0.1");
  // Only the first line is searched: the bar in the second line must not be taken for the start of
  // a version.
  EXPECT_EQ(CFDefine::ReadBundleAppVersion("12\na|b"), "");
  EXPECT_EQ(CFDefine::ReadBundleBuildCode(""), "");
}

TEST_F(ServicesTest, CachedFilesExpireByTheirRecordedUse) {
  const std::filesystem::path folder = CFDefine::CacheDir();
  for (const char* name : {"old", "recent", "unrecorded"}) ASSERT_FALSE(Files::WriteDurably(folder / name, ""));
  Util::SetFileLastAccessTime("old", DateTime::Now().AddDays(-31));
  Util::SetFileLastAccessTime("recent", DateTime::Now().AddDays(-29));
  // A folder that does not exist is passed over without an error.
  Util::DeleteTimeOutFile(folder / "missing", {});
  // With a limit of 30 days the file of 31 days goes and the one of 29 stays. The file without a
  // recorded use goes too.
  Util::DeleteTimeOutFile(folder, TimeSpan::FromDays(30));
  const std::vector<std::filesystem::path> left(std::filesystem::directory_iterator(folder), {});
  EXPECT_THAT(left, ElementsAre(folder / "recent"));
}

TEST_F(ServicesTest, ACachedFileKeepsItsTimeUnderItsNameUntilItIsDeleted) {
  const std::filesystem::path folder = CFDefine::CacheDir();
  for (const char* name : {"old.jpg", "recent.jpg", "earlier.jpg"}) {
    ASSERT_FALSE(Files::WriteDurably(folder / name, ""));
  }
  // As the cache is written, by the whole path.
  Util::SetFileLastAccessTime((folder / "old.jpg").string(), DateTime::Now().AddDays(-31));
  Util::SetFileLastAccessTime((folder / "recent.jpg").string(), DateTime::Now().AddDays(-29));
  // As earlier runs kept it, under the whole path.
  const std::string earlier = (folder / "earlier.jpg").string();
  const DateTime yesterday = DateTime::Now().AddDays(-1);
  // Ticks are stored as text, which loses nothing, so the time read back at the end can be
  // compared for equality.
  StoredSettings::SetText(earlier, std::to_string(yesterday.Ticks()));
  // Besides deleting files, this drops the record of a deleted file and moves a record kept under
  // a whole path to the plain file name.
  Util::DeleteTimeOutFile(folder, TimeSpan::FromDays(30));

  const std::vector<std::filesystem::path> left(std::filesystem::directory_iterator(folder), {});
  EXPECT_THAT(left, testing::UnorderedElementsAre(folder / "recent.jpg", folder / "earlier.jpg"));
  EXPECT_FALSE(StoredSettings::Has("old.jpg"));
  EXPECT_TRUE(StoredSettings::Has("recent.jpg"));
  EXPECT_FALSE(StoredSettings::Has(earlier));
  EXPECT_EQ(Util::GetFileLastAccessTime(earlier), yesterday);
}

TEST(Md4Test, MatchesThePublishedDigests) {
  HashMD4 md4;
  EXPECT_EQ(StringHelper::BytesToHex(md4.ComputeHash("")), "31D6CFE0D16AE931B73C59D7E0C089C0");
  // The same object hashes a second text, so nothing may carry over from the first. At 62 bytes
  // the padding and length no longer fit into one block of 64, which exercises the second block.
  EXPECT_EQ(StringHelper::BytesToHex(md4.ComputeHash("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789")),
            "043F8582F241DB351CE627E153E7F0E4");
}

template <class T>
struct Shop {
  static std::string Buy() {
    // The call sits in a lambda inside a template, so the compiler's name for it carries extra
    // parts that must be cut away.
    return [] { return Util::GetIntoMethName(); }();
  }
};

TEST(CallerName, IsTheClassAndMethodEvenFromALambdaInATemplate) {
  // The inner parentheses keep the comma between the template arguments from splitting the macro's
  // argument.
  EXPECT_TRUE((Shop<std::map<int, std::string>>::Buy().ends_with("::Shop:Buy")));
}

}  // namespace
