// The save file: its length, its version, a count, and that many entries of key, kind, value and time.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/codec/serialize_data_tools.h"

struct SaveFile {
  struct DataItem {
    SerializeData data;
    std::int64_t time = 0;  ///< Local time in ticks; 0 until set.
  };

  /// Counts the writes, which is how a stale backup is told. Never below 0.
  std::int64_t version = 0;
  std::map<std::string, DataItem, std::less<>> entries;

  std::string Encode() const;
  /// Throws ByteFormatError.
  static SaveFile Decode(std::string_view bytes);
  /// The version of the next write: one more, but never past the largest.
  static std::int64_t Raised(std::int64_t version);
};

/// What opening an account found.
struct OpenedSave {
  /// Of the copies that read whole, the one of the higher version, the main file when both are equal; else an empty
  /// save.
  SaveFile save;
  /// The bytes of that copy.
  std::string bytes;
  /// The other copy, when it reads whole too: a record or a field that the opened copy has lost may be sound there.
  std::optional<SaveFile> other;
  /// A copy was there, but none could be read.
  bool isLost = false;
};

/// One copy of the save, and beside it a small file of digests of what the copy may hold. A copy whose digest is not
/// among them is damaged. The digests are written first and name both the bytes that the copy holds and those that are
/// to replace them, so that a kill between the two writes leaves a copy and digests that agree. A copy without digests,
/// as written before there were any, is read as it is.
class SaveCopy {
 public:
  struct Found {
    bool isThere = false;
    std::string bytes;
    /// Empty unless the copy reads whole.
    std::optional<SaveFile> save;
  };

  SaveCopy() = default;
  explicit SaveCopy(std::filesystem::path file);

  const std::filesystem::path& File() const { return file_; }
  /// Logs what is wrong with a copy that is there but does not read whole.
  Found Read();
  /// Replaces the copy whole, or throws and leaves it, and its digests, agreeing.
  void Write(std::string_view bytes);
  /// Moves the copy aside under its name followed by ".damaged"; the few before it get a number. Throws.
  void SetAside();
  /// Keeps these bytes under the first damaged name of the copy. Throws.
  void KeepDamaged(std::string_view bytes) const;

 private:
  std::filesystem::path file_;
  std::filesystem::path digests_;
  /// The digest of what the copy held when it was last read or written whole; empty when it held nothing sound.
  std::string held_;
  /// The digests of the writes since then that failed, the newest first. One that failed only after its rename may
  /// have replaced the copy all the same.
  std::vector<std::string> tried_;
};

/// One account's main file and its backup. Each is only ever replaced whole, and a copy that cannot be read is never
/// written over: it is moved aside. Once opened, it is used by one thread at a time: the disk's writer.
class SaveFolder {
 public:
  SaveFolder() = default;
  explicit SaveFolder(const std::string& folder);

  const std::filesystem::path& MainFile() const { return main_.File(); }

  /// Opens the main file, else the backup. A copy that cannot be read is moved aside by FinishOpening(); where that
  /// fails, it is tried again before each write, and the writes fail until it succeeds.
  OpenedSave ReadDataFromFile();
  /// What opening leaves for the disk's writer: moves the copies that cannot be read aside, and puts the backup in the
  /// place of a main file that is missing or was moved aside. Throws nothing.
  void FinishOpening();
  /// Replaces the main file by these bytes, those of SaveFile::Encode(). Throws.
  void SaveDataToFile(std::string_view bytes);
  /// Copies a main file that reads whole over a backup that is missing, damaged or not newer. Whether the backup then
  /// holds what the main file holds. Throws.
  bool CheckWriteCopy();
  /// Keeps these bytes beside the main file, under its first damaged name: a record in them could not be read. Throws.
  void KeepDamaged(std::string_view bytes) const;
  /// The file name that KeepDamaged() writes.
  std::string KeptName() const;

 private:
  void SetAsideDamaged();

  SaveCopy main_;
  SaveCopy backup_;
  /// The backup that opened in the place of the main file, to be written as the main file.
  std::optional<std::string> restore_;
  bool isMainInTheWay_ = false;
  bool isBackupInTheWay_ = false;
};
