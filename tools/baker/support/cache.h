// Results that are slow to make, filed under a digest of everything that went into them. Every checkout and preset on
// the machine shares one cache, so a picture or a sound is made once.
#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace baker {

class Cache {
 public:
  /// "tallowmere-bingo/baker" in $XDG_CACHE_HOME.
  static std::filesystem::path DefaultFolder();

  explicit Cache(std::filesystem::path folder) : folder_(std::move(folder)) {}

  const std::filesystem::path& Folder() const { return folder_; }

  /// The bytes filed under `recipe`, which `make` supplies the first time. The recipe must spell out all they depend
  /// on.
  std::string Get(std::string_view recipe, const std::function<std::string()>& make);

  /// If the cache has grown, drops what nobody has asked for in a month.
  void Prune() const;

 private:
  std::filesystem::path folder_;
  std::atomic<bool> hasGrown_ = false;
};

}  // namespace baker
