// The fixture of tests above the platform: a SceneTest with the framework's components, the root and camera that
// screens need, and every swallowed exception turned into a failure. Gestures presses things.
#pragma once

#include <string_view>

#include "support/gestures.h"
#include "support/scene_test.h"

class FrameworkTest : public SceneTest {
 protected:
  FrameworkTest();

  /// Expects that what was logged since the last check is exactly one failure, which holds `text`.
  void ExpectFailureLogged(std::string_view text);
};
