/*
 * Settles the data, scratch and shipped folders and keeps each path in run state. Data and shipped
 * paths are worked out at first use unless a setter came before, and an unset data folder is made
 * inside the scratch one.
 */
#include "platform/device/folders.h"

#include <cstdlib>

#include "core/run_state.h"
#include "platform/device/temporary_folder.h"

namespace fs = std::filesystem;

namespace {

constexpr auto kFolderName = "tallowmere-bingo";

struct DataFolder {
  fs::path path;
};

struct ShippedFolder {
  fs::path path;
};

struct ScratchFolder : TemporaryFolder {};

fs::path PathFromEnvironment(const char* variable) {
  const char* const value = std::getenv(variable);
  return value ? value : "";
}

fs::path FindShipped() {
  std::error_code ignored;
  // The link leads to the running program, whatever the working directory. A program at
  // /usr/bin/game gives /usr/share, then kFolderName and "assets", as the installed place.
  const fs::path programFolder = fs::read_symlink("/proc/self/exe", ignored).parent_path();
  const fs::path installed = programFolder.parent_path() / "share" / kFolderName / "assets";
  const fs::path beside = programFolder / "assets";
  // The folder beside the program wins when both exist, and is also the answer when neither does.
  return !fs::is_directory(beside, ignored) && fs::is_directory(installed, ignored) ? installed : beside;
}

}  // namespace

const fs::path& Folders::Data() {
  const fs::path& path = RunState<DataFolder>().path;
  // `path` refers to the stored field, so it shows what SetData() puts there.
  if (path.empty()) SetData(Temporary() / "data");
  return path;
}

void Folders::SetData(const fs::path& folder) {
  // A folder that cannot be made shows as failed writes, which the game logs and survives.
  std::error_code ignored;
  fs::create_directories(folder, ignored);
  // Appending "" ends the path in a slash, and parent_path() then removes just that slash:
  // "/tmp/x/../y" becomes "/tmp/y/" and then "/tmp/y".
  RunState<DataFolder>().path = (fs::absolute(folder) / "").lexically_normal().parent_path();
}

fs::path Folders::DefaultData() {
  const fs::path dataHome = PathFromEnvironment("XDG_DATA_HOME");
  // An unset variable gives an empty path, which is not absolute, so it falls back to HOME just as
  // a relative one does.
  return (dataHome.is_absolute() ? dataHome : PathFromEnvironment("HOME") / ".local/share") / kFolderName;
}

const fs::path& Folders::Temporary() { return RunState<ScratchFolder>().Path(); }

const fs::path& Folders::Shipped() {
  fs::path& shipped = RunState<ShippedFolder>().path;
  if (shipped.empty()) shipped = FindShipped();
  return shipped;
}

void Folders::SetShipped(const fs::path& folder) { RunState<ShippedFolder>().path = folder; }
