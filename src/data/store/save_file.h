// The save file: its length, its version, a count, and that many entries of key, kind, value and time.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "data/codec/serialize_data_tools.h"

struct SaveFile {
  struct DataItem {
    SerializeData data;
    std::int64_t time = 0;  ///< Local time in ticks; 0 until set.
  };

  /// Counts the writes, which is how a stale backup is told.
  std::int64_t version = 0;
  std::map<std::string, DataItem, std::less<>> entries;

  std::string Encode() const;
  /// Throws ByteFormatError.
  static SaveFile Decode(std::string_view bytes);
};

/// What opening an account found.
struct OpenedSave {
  /// The first copy that reads whole, or an empty save.
  SaveFile save;
  /// The bytes of that copy.
  std::string bytes;
  /// The backup, when the main file opened and the backup reads whole too: a record that the main file has lost may
  /// be whole there.
  std::optional<SaveFile> other;
  /// A copy was there, but none could be read.
  bool isLost = false;
};

/// One account's main file and its backup. Each is only ever replaced whole, and a copy that cannot be read is never
/// written over: it is moved aside under its name followed by ".damaged", and the few before it get a number.
class SaveFolder {
 public:
  SaveFolder() = default;
  explicit SaveFolder(const std::string& folder);

  const std::filesystem::path& MainFile() const { return main_; }

  /// Opens the main file, else the backup. A copy that cannot be read is moved aside; where that fails, it is tried
  /// again before each write, and the writes fail until it succeeds.
  OpenedSave ReadDataFromFile();
  /// Throws.
  void SaveDataToFile(const SaveFile& save);
  /// Copies a main file that reads whole over a backup that is missing, damaged or older. Throws.
  void CheckWriteCopy();
  /// Keeps these bytes beside the main file, under its first damaged name: a record in them could not be read.
  void KeepDamaged(std::string_view bytes) const;

 private:
  void SetAsideDamaged();

  std::filesystem::path main_;
  std::filesystem::path backup_;
  bool isMainInTheWay_ = false;
  bool isBackupInTheWay_ = false;
};
