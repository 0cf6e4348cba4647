/*
 * Reads whole files, and replaces them through a neighbour with ".tmp" added to its name, which is
 * written, synced and renamed over the target. DurableWrite takes the steps in order and throws at
 * the first that fails; WriteDurably turns that into an error code. Syncs go through Files::Sync,
 * which counts them and adds the delay of a slow disk. Before a step is taken, the active
 * FileFaults, if there is one, may make it fail.
 */
#include "platform/device/files.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string_view>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

#include "platform/device/files_writer.h"

namespace fs = std::filesystem;

namespace {

constexpr mode_t kNewFileMode = 0666;  // Narrowed by the user's umask.

// Not owned. It is atomic because the main thread sets it while the writer's thread reads it.
std::atomic<const FileFaults*> activeFaults = nullptr;

// Made before main() runs, so on the main thread.
const std::thread::id kMainThread = std::this_thread::get_id();
std::atomic<int> syncs = 0;
std::atomic<int> mainThreadSyncs = 0;

bool ReadSlowDiskSwitch() {
  const char* const value = std::getenv("BINGO_SLOW_DISK");
  return value && std::string_view(value) == "1";
}

/// One durable write. Each step throws std::system_error, and the destructor clears away what a failed one left.
class DurableWrite {
 public:
  // A bare name such as "a.txt" has no parent path, so "." stands in for it: an empty path could
  // be neither created nor opened.
  explicit DurableWrite(const fs::path& file)
      : file_(file), folder_(file.has_parent_path() ? file.parent_path() : "."), temporary_(file.string() + ".tmp") {}
  DurableWrite(const DurableWrite&) = delete;
  DurableWrite& operator=(const DurableWrite&) = delete;

  // Runs after success too. The rename has then taken the temporary name away, so the unlink finds
  // nothing, and the descriptor closed is the folder's.
  ~DurableWrite() {
    if (descriptor_ >= 0) close(descriptor_);
    unlink(temporary_.c_str());
  }

  void Run(std::string_view bytes) {
    Begin(FileOperation::CreateFolder);
    fs::create_directories(folder_);

    Begin(FileOperation::Open);
    descriptor_ = Checked(open(temporary_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kNewFileMode));

    // Of 10 bytes, 5 reach the temporary file before the step fails as on a full disk.
    if (FileFaults::Strikes(FileOperation::Write, file_)) {
      Write(bytes.substr(0, bytes.size() / 2));
      Fail(ENOSPC);
    }
    Write(bytes);

    Begin(FileOperation::Sync);
    Checked(Files::Sync(descriptor_));

    Begin(FileOperation::Close);
    // The field is emptied before the result is checked, so that the destructor does not close the
    // same number again after a failed close. Another thread may have been given that number by
    // then.
    Checked(close(std::exchange(descriptor_, -1)));

    Begin(FileOperation::Rename);
    fs::rename(temporary_, file_);

    // The rename is a change to the folder, and a power cut can undo it until the folder is
    // synced. A failure from here on leaves the new content in place.
    Begin(FileOperation::SyncFolder);
    descriptor_ = Checked(open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // EINVAL is how a file system says that its folders need no sync.
    if (Files::Sync(descriptor_) != 0 && errno != EINVAL) Fail(errno);
  }

 private:
  [[noreturn]] static void Fail(int error) { throw std::system_error(error, std::generic_category()); }

  static int Checked(int result) {
    if (result < 0) Fail(errno);
    return result;
  }

  void Begin(FileOperation operation) const {
    if (FileFaults::Strikes(operation, file_)) Fail(EIO);
  }

  void Write(std::string_view bytes) const {
    // A write may take fewer bytes than it was offered, so the rest is offered again. An
    // interrupted one took none and is repeated.
    while (!bytes.empty()) {
      const ssize_t written = write(descriptor_, bytes.data(), bytes.size());
      if (written >= 0) {
        bytes.remove_prefix(static_cast<std::size_t>(written));
      } else if (errno != EINTR) {
        Fail(errno);
      }
    }
  }

  fs::path file_;
  fs::path folder_;
  fs::path temporary_;
  int descriptor_ = -1;
};

}  // namespace

std::optional<std::string> Files::Read(const fs::path& file) {
  if (FileFaults::Strikes(FileOperation::Read, file)) return std::nullopt;
  std::error_code error;
  const std::uintmax_t size = fs::file_size(file, error);
  if (error) return std::nullopt;

  std::ifstream stream(file, std::ios::binary);
  std::string bytes(size, '\0');
  stream.read(bytes.data(), static_cast<std::streamsize>(size));
  // The system's own files state a size that they do not fill, so an early end is no failure.
  if (!stream.is_open() || stream.bad()) return std::nullopt;
  // If 4096 bytes were stated and 12 came, the text is cut to 12.
  bytes.resize(static_cast<std::size_t>(stream.gcount()));
  return bytes;
}

std::error_code Files::WriteDurably(const fs::path& file, std::string_view bytes) {
  try {
    // The temporary object is destroyed before either return, so the clearing up is over by then.
    // The error code travels in the exception, where a later change of errno cannot reach it.
    DurableWrite(file).Run(bytes);
    return {};
  } catch (const std::system_error& failure) {
    return failure.code();
  }
}

std::error_code Files::Probe(const fs::path& file) {
  // O_TRUNC empties a file that already exists, so probe only a path whose content may go.
  const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kNewFileMode);
  if (descriptor < 0) return {errno, std::generic_category()};
  close(descriptor);
  return {};
}

int Files::Sync(int descriptor) {
  ++syncs;
  if (std::this_thread::get_id() == kMainThread) ++mainThreadSyncs;
  if (IsDiskSlowed()) std::this_thread::sleep_for(std::chrono::milliseconds(kSlowSyncMilliseconds));
  return fsync(descriptor);
}

Files::SyncCount Files::CountSyncs() { return {.all = syncs, .onMainThread = mainThreadSyncs}; }

bool Files::IsDiskSlowed() {
  // The environment is read once, at the first call; a later change to it has no effect.
  static const bool isSlowed = ReadSlowDiskSwitch();
  return isSlowed;
}

// Work is handed to the disk's writer before the faults begin, or while they last, so they wait for it.
FileFaults::FileFaults(Rule shouldFail) : shouldFail_(std::move(shouldFail)) {
  DiskWriter::WaitForAll();
  activeFaults = this;
}

FileFaults::~FileFaults() {
  // Work under way may be asking this object's rule, so the pointer goes only after that work has
  // ended.
  DiskWriter::WaitForAll();
  activeFaults = nullptr;
}

bool FileFaults::Strikes(FileOperation operation, const fs::path& file) {
  const FileFaults* const faults = activeFaults;
  return faults && faults->shouldFail_(operation, file);
}
