/*
 * Checks how focus changes and quitting travel from Application to components and listeners, and
 * how an address goes from OpenUrl or SystemOpener to the desktop's opener. The opener is replaced
 * by a small script in a temporary folder that becomes the whole search path. Its result comes
 * back through polling, so a test has to poll before it looks at what was reported.
 */
#include "platform/device/application.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

#include "platform/device/system_opener.h"
#include "platform/device/temporary_folder.h"
#include "support/scene_test.h"

namespace {

using testing::ElementsAre;

struct Witness : Component {
  void OnFocusChange(bool focused) override { seen->push_back(focused ? "focus" : "blur"); }
  void OnQuit() override { seen->push_back("quit"); }
  void OnDestroy() override { seen->push_back("destroy"); }

  // Set this before the first event, because the handlers use it unchecked.
  std::vector<std::string>* seen = nullptr;
};

using ApplicationTest = SceneTest;

TEST_F(ApplicationTest, FocusChangesAndQuittingReachComponentsBeforeAnythingIsDestroyed) {
  std::vector<std::string> seen;
  Node::Create("Game")->Add<Witness>()->seen = &seen;
  Application::OnQuit().Add([&] { seen.push_back("listener"); });

  // Four calls make two changes: the first repeats the focus that the run starts with and the
  // third repeats the second, so "blur" and "focus" are seen once each.
  for (const bool focused : {true, false, false, true}) Application::SetFocus(focused);
  Application::Shutdown();

  EXPECT_THAT(seen, ElementsAre("blur", "focus", "quit", "listener", "destroy"));
}

TEST_F(ApplicationTest, OnlyAddressesReachTheSystem) {
  std::vector<std::string> opened;
  Application::OnOpenUrl().Add([&](const std::string& url) { opened.push_back(url); });

  for (const char* url : {"", "--manual", "/usr/bin/env", "mailto:help@example.com"}) Application::OpenUrl(url);

  EXPECT_THAT(opened, ElementsAre("mailto:help@example.com"));
  // Three addresses are held back but two failures are logged, so one of them is dropped without a
  // report.
  EXPECT_EQ(TakeFailures().size(), 2u);
}

TEST_F(ApplicationTest, AnAddressThatTheDesktopsOpenerFailsOnIsReported) {
  struct Case {
    const char* opener;  // null: there is none
    bool isReported;
  };
  for (const Case& test : {Case{"exit 0", false}, {"exit 3", true}, {nullptr, true}}) {
    SCOPED_TRACE(test.opener ? test.opener : "no opener");
    const TemporaryFolder bin;
    if (test.opener) {
      std::ofstream(bin.Path() / "xdg-open") << "#!/bin/sh\n" << test.opener << "\n";
      std::filesystem::permissions(bin.Path() / "xdg-open", std::filesystem::perms::owner_all);
    }
    const char* searched = std::getenv("PATH");
    // Copied, because setenv may invalidate the pointer that getenv gave.
    const std::string path = searched ? searched : "";
    setenv("PATH", bin.Path().c_str(), /*overwrite=*/1);
    std::vector<std::string> reported;
    Application::OnUrlNotOpened().Add([&](const std::string& url) { reported.push_back(url); });

    SystemOpener opener;
    opener.Open("https://tallowmere.example/terms");
    setenv("PATH", path.c_str(), 1);
    // Waits at most 500 times 10 ms, or 5 s.
    for (int tries = 0; opener.IsWaiting() && tries < 500; ++tries) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      opener.Poll();
    }
    // If nothing was waiting from the outset, the loop has not polled at all.
    opener.Poll();

    EXPECT_EQ(reported, test.isReported ? std::vector<std::string>{"https://tallowmere.example/terms"}
                                        : std::vector<std::string>{});
    // The listener refers to this round's `reported`, so it must go before that does.
    Application::OnUrlNotOpened().Clear();
  }
}

}  // namespace
