/*
 * Reads and writes whole files as strings, lists the files of a folder and sums up their state as
 * text.
 */
#include "baker/support/io.h"

#include <algorithm>
#include <atomic>
#include <fstream>

#include <fmt/core.h>
#include <unistd.h>

namespace baker {

std::string ReadFile(const fs::path& file) {
  std::string bytes(fs::file_size(file), '\0');
  if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
    throw std::runtime_error("cannot read " + file.string());
  }
  return bytes;
}

void WriteFile(const fs::path& file, std::string_view bytes) {
  static std::atomic<int> serial = 0;
  fs::create_directories(fs::absolute(file).parent_path());
  // The process id and the serial keep the drafts of parallel bakers and threads apart. The draft
  // lies beside its target, because a rename replaces a file in one step only within one file
  // system.
  const fs::path draft = fmt::format("{}.{}-{}.part", file.string(), getpid(), serial++);
  // Without the flush, a late write error would surface in the destructor, which drops it.
  if (!std::ofstream(draft, std::ios::binary).write(bytes.data(), std::ssize(bytes)).flush()) {
    fs::remove(draft);
    throw std::runtime_error("cannot write " + file.string());
  }
  fs::rename(draft, file);
}

std::vector<fs::path> ListFiles(const fs::path& folder) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (fs::recursive_directory_iterator entry(folder), end; entry != end; ++entry) {
    const std::string name = entry->path().filename();
    if (name.starts_with('.') || name == "node_modules") {
      // Keeps the walk out of a skipped folder.
      entry.disable_recursion_pending();
    } else if (entry->is_regular_file()) {
      files.push_back(entry->path());
    }
  }
  // Directories are walked in no fixed order, and StampOf's text depends on the order of its
  // files.
  std::ranges::sort(files);
  return files;
}

std::string StampOf(const std::vector<fs::path>& files) {
  std::string stamp;
  for (const fs::path& file : files) {
    stamp += fmt::format("{} {} {}\n", file.string(), fs::file_size(file),
                         fs::last_write_time(file).time_since_epoch().count());
  }
  return stamp;
}

}  // namespace baker
