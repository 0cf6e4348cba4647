/*
 * Prepares each test in order: warnings are let through, caught exceptions are sent to the log,
 * the framework's components are added, and then the small scene is loaded. SceneTest gathers the
 * logged warnings and errors, and fails the test for those still there at its end.
 */
#include "support/framework_test.h"

#include <gmock/gmock.h>

#include "core/helpers/fun_helper.h"
#include "framework/components.h"
#include "framework/config/logger.h"
#include "platform/layout/component_table.h"
#include "platform/layout/layout.h"

namespace {

constexpr std::string_view kScene = R"(
  <node name="main">
    <node name="UICamera"> <Camera/> <CameraViewAdjust RootCanvas="../Canvas"/> </node>
    <node name="Canvas" size="1334 750"> <Canvas/> <node name="UIRoot" fill="true"/> </node>
  </node>)";

}  // namespace

FrameworkTest::FrameworkTest() {
  // The scheduler and the bus report what they catch as warnings, which the default level hides.
  AppConfigs::I().logLevel = LogLevel::Warning;
  FunHelper::ExceptionHander() += [](const std::exception& error) { CLoger::LogException(error); };
  AddFrameworkComponents(ComponentTable::Current());
  Scene::Load(*BuildLayout(kScene, "main.xml"));
}

void FrameworkTest::ExpectFailureLogged(std::string_view text) {
  // Taking the failures also clears them, so an expected one does not fail the test at teardown.
  EXPECT_THAT(TakeFailures(), testing::ElementsAre(testing::HasSubstr(std::string(text))));
}
