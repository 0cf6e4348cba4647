/*
 * Files each result under the MD5 of its recipe, so equal recipes share one file; the file's time
 * records its last use, which Get renews and Prune reads.
 */
#include "baker/support/cache.h"

#include <chrono>
#include <cstdlib>

#include "baker/support/io.h"
#include "baker/support/text.h"

namespace baker {
namespace {
constexpr std::chrono::days kKeepFor{30};
constexpr std::string_view kResults = "results";
}  // namespace

fs::path Cache::DefaultFolder() {
  const auto folderFrom = [](const char* variable) {
    const char* value = std::getenv(variable);
    return fs::path(value ? value : "");
  };
  fs::path base = folderFrom("XDG_CACHE_HOME");
  // An unset variable gives an empty path, which is not absolute, so it takes the same fallback as
  // a relative one.
  if (!base.is_absolute()) base = fs::absolute(folderFrom("HOME") / ".cache");
  return base / "tallowmere-bingo/baker";
}

std::string Cache::Get(std::string_view recipe, const std::function<std::string()>& make) {
  const fs::path file = folder_ / kResults / Md5(recipe);
  std::error_code missing;
  // Touching the file marks it as used for Prune, and the error code doubles as the test for
  // existence.
  fs::last_write_time(file, fs::file_time_type::clock::now(), missing);
  // A power cut can leave an empty file behind, and no result is empty.
  if (!missing && !fs::is_empty(file)) return ReadFile(file);

  std::string bytes = make();
  WriteFile(file, bytes);
  hasGrown_ = true;
  return bytes;
}

void Cache::Prune() const {
  if (!hasGrown_) return;
  const auto oldest = fs::file_time_type::clock::now() - kKeepFor;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder_ / kResults)) {
    std::error_code gone;  // Another baker may be at work here too.
    // On an error the time reads as the minimum, older than any limit, so the error has to be
    // tested too.
    if (entry.last_write_time(gone) < oldest && !gone) fs::remove(entry, gone);
  }
}

}  // namespace baker
