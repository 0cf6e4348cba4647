// The save file: its length, its version, a count, and that many entries of key, kind, value and time.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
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

/// One account's main file and its backup. Each is only ever replaced whole. Failures are thrown.
class SaveFolder {
 public:
  SaveFolder() = default;
  explicit SaveFolder(const std::string& folder);

  const std::filesystem::path& MainFile() const { return main_; }

  /// Reads the main file. When that is cut or missing, the backup takes its place; with neither, the save is empty.
  SaveFile ReadDataFromFile() const;
  void SaveDataToFile(const SaveFile& save) const;
  /// Copies a whole main file over a backup that is missing, cut or older.
  void CheckWriteCopy() const;

 private:
  std::filesystem::path main_;
  std::filesystem::path backup_;
};
