// The unit of baking: some sources in, some files out.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace baker {

/// The bytes of each file, by its path within the output folder.
using BakedFiles = std::map<std::string, std::string>;

struct Job {
  /// The source file or folder. It tells jobs apart, and takes the blame for a failure that names no source.
  std::string name;
  /// Changes whenever the job has to be done again.
  std::string stamp;
  /// Runs on a worker thread.
  std::function<BakedFiles()> bake;
};

}  // namespace baker
