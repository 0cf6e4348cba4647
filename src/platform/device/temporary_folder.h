// A fresh, private folder that is removed with everything in it when its owner goes.
#pragma once

#include <filesystem>

class TemporaryFolder {
 public:
  /// Throws std::system_error when the system has no room for one.
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};
