#include "platform/device/application.h"

#include <gmock/gmock.h>

#include "support/scene_test.h"

namespace {

using testing::ElementsAre;

struct Witness : Component {
  void OnFocusChange(bool focused) override { seen->push_back(focused ? "focus" : "blur"); }
  void OnQuit() override { seen->push_back("quit"); }
  void OnDestroy() override { seen->push_back("destroy"); }

  std::vector<std::string>* seen = nullptr;
};

using ApplicationTest = SceneTest;

TEST_F(ApplicationTest, FocusChangesAndQuittingReachComponentsBeforeAnythingIsDestroyed) {
  std::vector<std::string> seen;
  Node::Create("Game")->Add<Witness>()->seen = &seen;
  Application::OnQuit().Add([&] { seen.push_back("listener"); });

  for (const bool focused : {true, false, false, true}) Application::SetFocus(focused);
  Application::Shutdown();

  EXPECT_THAT(seen, ElementsAre("blur", "focus", "quit", "listener", "destroy"));
}

TEST_F(ApplicationTest, OnlyAddressesReachTheSystem) {
  std::vector<std::string> opened;
  Application::OnOpenUrl().Add([&](const std::string& url) { opened.push_back(url); });

  for (const char* url : {"", "--manual", "/usr/bin/env", "mailto:help@example.com"}) Application::OpenUrl(url);

  EXPECT_THAT(opened, ElementsAre("mailto:help@example.com"));
  EXPECT_EQ(TakeFailures().size(), 2u);
}

}  // namespace
