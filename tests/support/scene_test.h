// The base fixture of every test that uses the scene: a fresh run, stepped frames, and an eye on the log.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/scene/node.h"

/// Fails the test on any warning or error in the log that the test has not taken.
class SceneTest : public testing::Test {
 protected:
  static constexpr float kFrameSeconds = 1.f / 30;

  SceneTest();
  ~SceneTest() override;

  /// Ends the run without warning, as a crash would, and starts a fresh one.
  void RestartRun();

  static void StepFrames(int count = 1);
  static void StepSeconds(float seconds);

  /// Puts a layout, given as text, into the scene.
  static Handle<Node> Build(std::string_view xml, Handle<Node> parent = {});

  /// The texts of the warnings and errors logged since the last call.
  std::vector<std::string> TakeFailures();

 private:
  void StartRun();

  std::vector<std::string> failures_;
};
