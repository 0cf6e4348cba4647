/*
 * Judges names by their text alone, without touching the disk.
 */
#include "core/helpers/safe_paths.h"

namespace FileHelper {

bool IsPlainName(std::string_view name) {
  using namespace std::string_view_literals;
  // The sv suffix keeps the NUL in the set, where a plain literal would end.
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\\0"sv) == std::string_view::npos;
}

bool IsContainedPath(std::string_view path) {
  for (std::size_t slash = path.find('/'); slash != std::string_view::npos; slash = path.find('/')) {
    if (!IsPlainName(path.substr(0, slash))) return false;
    path.remove_prefix(slash + 1);
  }
  return IsPlainName(path);
}

}  // namespace FileHelper
