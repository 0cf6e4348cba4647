// Keeps a second copy of the game out of a data folder, where the two would overwrite each other's saves.
#pragma once

#include <filesystem>

/// Holds the folder until destroyed, or until the process ends however it ends.
class FolderLock {
 public:
  /// Throws std::runtime_error, with a message for the player, when another copy holds the folder. A folder that cannot
  /// be locked at all is let through: the game can still be played from it.
  explicit FolderLock(const std::filesystem::path& folder);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

 private:
  int descriptor_;
};
