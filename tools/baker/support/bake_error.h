// A fault in a source file, worded as a compiler would word it.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace baker {

namespace fs = std::filesystem;

struct SourcePlace {
  fs::path file;
  int line = 0;  ///< From 1; 0 stands for the whole file.

  std::string ToString() const { return file.string() + (line > 0 ? ":" + std::to_string(line) : ""); }
};

class BakeError : public std::runtime_error {
 public:
  BakeError(const SourcePlace& place, const std::string& message)
      : std::runtime_error(place.ToString() + ": error: " + message) {}
};

/// Runs `work`, and lays any failure that names no source yet at the door of `place`.
template <class Work>
auto Blaming(const SourcePlace& place, Work&& work) {
  try {
    return work();
  } catch (const BakeError&) {
    throw;
  } catch (const std::exception& error) {
    throw BakeError(place, error.what());
  }
}

}  // namespace baker
