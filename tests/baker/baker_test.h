// The fixture of the baker's tests: a scratch checkout that the real baker is run in, and whose assets the game loads.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>

#include "platform/device/temporary_folder.h"
#include "support/scene_test.h"

class BakerTest : public SceneTest {
 protected:
  /// A source with a fault, and two things that the error has to say.
  struct FaultCase {
    std::string file;
    std::string text;
    std::string place;
    std::string message;
  };

  BakerTest();

  std::filesystem::path Source(const std::string& path) const { return checkout_.Path() / "content" / path; }
  std::filesystem::path Baked(const std::string& path = {}) const { return checkout_.Path() / "assets" / path; }
  void Write(const std::string& path, const std::string& text) const;

  /// Answers what the baker printed when it failed, and "" when it succeeded.
  std::string TryBake() const;
  /// Expects success.
  void Bake() const;
  /// Bakes, and puts the result in front of all other assets.
  void BakeAndUse() const;

  void ExpectFaults(std::initializer_list<FaultCase> cases) const;

 private:
  TemporaryFolder checkout_;
};
