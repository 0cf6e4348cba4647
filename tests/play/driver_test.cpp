/*
 * Runs the driver's text commands and its C++ calls against a small probe layout and compares the
 * exact answers. Most tests start the probe, act on it through Answer or the Driver object, and
 * then read back the tree, the log, the sounds or the clock. Several answers hand over what has
 * gathered since the last one, so the order of the commands matters.
 */
#include <gmock/gmock.h>

#include "core/time/date_time.h"
#include "drive/script.h"
#include "platform/audio/audio_source.h"
#include "platform/device/application.h"
#include "platform/device/stored_settings.h"
#include "platform/net/http.h"
#include "platform/ui/input/arrivals.h"
#include "play/play_test.h"
#include "support/test_server.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class DriverTest : public PlayTest {
 protected:
  Driver& StartProbe(PixelSize size = Screen::kDesignSize) {
    return Start({.size = size, .layout = "Tests/DriverProbe"});
  }
  // For commands that give an answer; value() throws on a line that gives none, such as a comment.
  std::string Answer(std::string_view command) { return RunCommand(Game(), command).value().json; }
};

TEST_F(DriverTest, APathMatchesTheEndOfTheActiveNodeDrawnLast) {
  Driver& game = StartProbe();
  const std::string flatId = std::to_string(game.Require("Flat")->Id());
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Twin", "Canvas/Probe/Raised/Twin"},
      {"Flat/Twin", "Canvas/Probe/Flat/Twin"},
      {"Canvas/**/Label", "Canvas/Probe/Corner/Label"},
      {"Corner/**/Label", "Canvas/Probe/Corner/Label"},
      {"@" + flatId + "/Twin", "Canvas/Probe/Flat/Twin"},
      {"Probe/Twin", ""},
      {"win", ""},
      {"Hidden", ""},
  };
  for (const auto& [path, expected] : cases) EXPECT_EQ(game.Has(path) ? game.Find(path)->Path() : "", expected) << path;
}

TEST_F(DriverTest, RectanglesTapsAndPixelsAgreeAtAnyWindowSize) {
  Driver& game = StartProbe({667, 375});

  // The rectangle spans 50 to 150 across and 25 to 75 down, so the point 55, 70 used below is just
  // inside a corner. With the vertical axis reversed it would miss, which shows that tree, picture
  // and tap share one origin.
  EXPECT_THAT(Answer("tree Corner"), HasSubstr(R"("path":"Canvas/Probe/Corner","rect":[50,25,100,50],"button":true)"));
  EXPECT_THAT(Answer("tree Flat/Twin"), HasSubstr(R"("button":false)"));
  EXPECT_EQ(game.Draw().At(55, 70), (Pixel{255, 0, 0, 255}));
  // A tap on something that has only just appeared is refused but still reports what it hit. The
  // log further down has no entry for it.
  EXPECT_EQ(Answer("tap 55 70"), R"({"ok":true,"hit":"Canvas/Probe/Corner","refused":true})")
      << "the probe has only just appeared";
  game.Step(Arrivals::kSeenSeconds);
  EXPECT_EQ(Answer("tap 55 70"), R"({"ok":true,"hit":"Canvas/Probe/Corner"})");
  // The tap aims at the covered node and returns the one on top, which received it.
  EXPECT_EQ(game.Tap("Covered"), "Canvas/Probe/Raised/Twin");
  EXPECT_EQ(Answer("log"), R"({"ok":true,"entries":[{"level":"Log","text":"Clicked Canvas/Probe/Corner"},)"
                           R"({"level":"Log","text":"Clicked Canvas/Probe/Raised/Twin"}]})");
}

TEST_F(DriverTest, BadCommandsAreAnsweredWithAnError) {
  StartProbe();
  // Covers an unknown word, missing, malformed, surplus and huge arguments, nodes that are not
  // there, waits that run out, and a file that cannot be written.
  for (const char* command : {"dance", "step", "step soon", "step 1 2", "step 1e99", "tap Nothing", "wait Hidden 0.1",
                              "wait-gone Corner 0.1", "expect Corner Room", "key any", "shot /proc/shot.png"}) {
    EXPECT_THAT(Answer(command), StartsWith(R"({"ok":false,"error":")")) << command;
  }
  // A comment gives no answer at all, neither success nor error, so this bypasses Answer.
  EXPECT_FALSE(RunCommand(Game(), "  # only a comment"));
}

TEST_F(DriverTest, TheWallClockMovesWithTheFrames) {
  Driver& game = StartProbe();
  // 60 seconds of frames and 3600 added by hand make one hour and one minute, which takes the
  // clock from noon to 13:01.
  game.Step(60);
  game.AdvanceClock(3600);
  EXPECT_EQ(DateTime::Now().ToString(), "2026-03-04 13:01:00");
}

TEST_F(DriverTest, SoundsAreReportedOnceAsStartedAndForTheirLengthAsPlaying) {
  Driver& game = StartProbe();
  const Handle<AudioSource> source = game.Require("Probe")->Add<AudioSource>();
  source->SetClip(std::make_shared<AudioClip>("Sound/ding", "", 1.f));
  source->Play();

  EXPECT_EQ(Answer("sounds"), R"({"ok":true,"started":["Sound/ding"],"playing":["Sound/ding"]})");
  // The clip is one second long, so 1.1 seconds outlast it. Its start was already handed over by
  // the first answer.
  game.Step(1.1);
  EXPECT_EQ(Answer("sounds"), R"({"ok":true,"started":[],"playing":[]})");
}

TEST_F(DriverTest, OpeningAnAddressTakesTheFocusAwayAndGivesItBack) {
  Driver& game = StartProbe();
  std::vector<bool> focus;
  Application::OnFocusChange().Add([&](bool focused) { focus.push_back(focused); });

  Application::OpenUrl("https://example.com/rate");
  game.Step(1);

  EXPECT_THAT(game.TakeOpenedUrls(), ElementsAre("https://example.com/rate"));
  // Both changes arrive within the one second stepped after the address was opened.
  EXPECT_THAT(focus, ElementsAre(false, true));
}

TEST_F(DriverTest, SteppingLetsAWebRequestFinish) {
  TestServer server;
  server.Serve("/news", {.body = "news"});
  Driver& game = StartProbe();
  std::string answer;

  Http::Send({server.Url("/news")}, [&](const HttpResponse& response) { answer = response.body; });
  // The reply comes in while the driver steps frames, so the test waits for it instead of reading
  // it at once.
  game.WaitUntil("the answer", [&] { return answer == "news"; });
}

TEST_F(DriverTest, AGameThatQuitsItselfSavesAndCanBeStartedAgain) {
  StartProbe();
  Application::OnQuit().Add([] { StoredSettings::SetInt("saved", 1); });
  Application::Quit();

  EXPECT_EQ(Answer("step 1"), R"({"ok":true,"quit":true})");
  // After the quit the old game takes no more input. The next start makes a new one, which still
  // finds the setting saved on the way out.
  EXPECT_THROW(Game().Tap("Corner"), DriverError);
  StartProbe();
  EXPECT_EQ(StoredSettings::GetInt("saved"), 1);
}

TEST_F(DriverTest, WarningsAreProblemsUnlessAllowed) {
  Driver& game = StartProbe();
  Log::Warning("the roof leaks");
  // Taking the log does not clear the problem, which is still listed afterwards.
  game.TakeLog();

  EXPECT_THAT(game.Problems(), ElementsAre("Warning: the roof leaks"));
  // Without this the fixture would fail the test for the warning it logged on purpose.
  game.Allow("roof");
}

}  // namespace
