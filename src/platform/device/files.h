// Reading whole files, and replacing them so that a crash or a power cut leaves either the old content or the new.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace Files {

/// The file's bytes, or nothing when it is missing or cannot be read.
std::optional<std::string> Read(const std::filesystem::path& file);

/// Writes a temporary file beside `file`, syncs it, renames it over `file` and syncs the folder, which is created when
/// missing. Answers the first failure; `file` then holds what it held, unless only that last sync failed.
[[nodiscard]] std::error_code WriteDurably(const std::filesystem::path& file, std::string_view bytes);

/// Makes an empty file, as a write would, without waiting for the disk. Answers the failure.
[[nodiscard]] std::error_code Probe(const std::filesystem::path& file);

/// Syncs an open file or folder to the disk, as every write of the game does. Answers 0, or -1 with errno set.
int Sync(int descriptor);

/// The syncs of the run so far, all of them and those made on the main thread, which a frame would wait for.
struct SyncCount {
  int all = 0;
  int onMainThread = 0;
};
SyncCount CountSyncs();

/// With BINGO_SLOW_DISK=1 in the environment at start, every sync takes at least kSlowSyncMilliseconds longer, as on
/// a laptop's busy disk, so that tests and the benchmark can tell whether the game waits for one.
inline constexpr int kSlowSyncMilliseconds = 50;
bool IsDiskSlowed();

}  // namespace Files

/// The steps of a durable write, in order, and then a whole read.
enum class FileOperation { CreateFolder, Open, Write, Sync, Close, Rename, SyncFolder, Read };

/// For tests: while one exists, every step of a durable write, and every read, first asks it whether to fail. A failed
/// Write leaves half of the bytes behind, as a full disk would. The faults strike the work handed to the disk's writer
/// while they exist, and only that: making and ending them waits for the writer. The rule is asked on the writer's
/// thread.
class FileFaults {
 public:
  using Rule = std::function<bool(FileOperation, const std::filesystem::path& file)>;

  explicit FileFaults(Rule shouldFail);
  FileFaults(const FileFaults&) = delete;
  FileFaults& operator=(const FileFaults&) = delete;
  ~FileFaults();

  static bool Strikes(FileOperation operation, const std::filesystem::path& file);

 private:
  Rule shouldFail_;
};
