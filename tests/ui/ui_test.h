// The fixture of the common UI's tests: a guest account, an empty stage, and the real layouts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/account_test.h"
#include "support/gestures.h"

class UiTest : public AccountTest, public Tracked {
 protected:
  /// Long enough for any dialog to load and open, or to close.
  static constexpr float kSettleSeconds = 0.7f;

  UiTest() { SetStage(); }

  /// Again after Restart().
  static void SetStage();
  static Handle<Node> AddTopBar();

  // Paths start at the UI root.
  static Handle<Node> At(std::string_view path);
  static bool Shows(std::string_view path);
  static std::string TextAt(std::string_view path);
  static void Tap(std::string_view path) { Gestures::Tap(At(path)); }

  /// The paths of the sounds that are playing, from the sound folder.
  static std::vector<std::string> Playing();
};
