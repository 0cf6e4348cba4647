#include "data/store/save_file.h"

#include <algorithm>
#include <utility>

#include "data/files/file_helper.h"
#include "framework/config/logger.h"
#include "platform/scene/log.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kLengthBytes = sizeof(std::int32_t);
/// Damaged copies kept of each file, the newest first.
constexpr int kDamagedKept = 3;

/// The game names its entries in plain ASCII, so any other byte in a key is damage rather than a name.
bool IsPlainName(std::string_view key) {
  return !key.empty() && std::ranges::all_of(key, [](char c) { return c >= ' ' && c <= '~'; });
}

bool CheckFileIsRight(std::string_view bytes) {
  return bytes.size() >= kLengthBytes && std::cmp_equal(ByteReader(bytes).ReadInt(), bytes.size());
}

/// One copy as found on the disk.
struct Copy {
  bool isThere = false;
  std::string bytes;
  /// Empty unless the copy reads whole.
  std::optional<SaveFile> save;
};

Copy ReadCopy(const fs::path& file) {
  Copy copy;
  std::error_code error;
  copy.isThere = fs::symlink_status(file, error).type() != fs::file_type::not_found;
  if (!copy.isThere) return copy;
  try {
    copy.bytes = FileHelper::ReadAllBytes(file);
    if (!CheckFileIsRight(copy.bytes)) throw ByteFormatError("Its length is not the one it states");
    copy.save = SaveFile::Decode(copy.bytes);
  } catch (const std::exception& failure) {
    CLoger::LogException("Cannot read " + file.string() + ": " + failure.what());
  }
  return copy;
}

fs::path DamagedName(const fs::path& file, int age) {
  return file.string() + ".damaged" + (age == 0 ? "" : "." + std::to_string(age));
}

/// Frees the first damaged name of `file`: each kept copy moves one place on, and the oldest goes.
void MakeRoomForDamaged(const fs::path& file) {
  fs::remove_all(DamagedName(file, kDamagedKept - 1));
  for (int age = kDamagedKept - 1; age > 0; --age) {
    std::error_code missing;
    fs::rename(DamagedName(file, age - 1), DamagedName(file, age), missing);
  }
}

void SetAside(const fs::path& file) {
  MakeRoomForDamaged(file);
  fs::rename(file, DamagedName(file, 0));
  CLoger::LogException("Kept " + file.string() + " as " + DamagedName(file, 0).filename().string());
}

/// A file that a write leaves in passing, and which a folder of that name would block for good.
void ClearTemporary(const fs::path& file) {
  const fs::path temporary = file.string() + ".tmp";
  if (fs::is_directory(fs::symlink_status(temporary))) SetAside(temporary);
}

}  // namespace

std::string SaveFile::Encode() const {
  ByteWriter payload;
  payload.Write(static_cast<std::int32_t>(entries.size()));
  for (const auto& [key, item] : entries) {
    const SerializeDataType type = SerializeDataTools::TypeOf(item.data);
    payload.Write(key);
    payload.Write(static_cast<std::uint8_t>(type));
    SerializeDataTools::WriteDataByType(payload, type, item.data);
    payload.Write(item.time);
  }
  ByteWriter header;
  header.Write(static_cast<std::int32_t>(kLengthBytes + sizeof(version) + payload.DataLength()));
  header.Write(version);
  return header.ToBytes() + payload.ToBytes();
}

SaveFile SaveFile::Decode(std::string_view bytes) {
  ByteReader reader(bytes);
  reader.ReadInt();
  SaveFile save{.version = reader.ReadLong()};
  for (int remaining = reader.ReadInt(); remaining > 0; --remaining) {
    const std::string key = reader.ReadString();
    if (!IsPlainName(key)) throw ByteFormatError("The save file holds a key that the game never writes");
    DataItem item;
    item.data = SerializeDataTools::ReadDataByType(static_cast<SerializeDataType>(reader.ReadByte()), reader);
    item.time = reader.ReadLong();
    if (!save.entries.emplace(key, std::move(item)).second) throw ByteFormatError("The save file repeats a key");
  }
  // A damaged count would otherwise drop entries unnoticed, and the next write would make the loss final.
  if (!reader.AtEnd()) throw ByteFormatError("The save file holds more than its entries");
  return save;
}

SaveFolder::SaveFolder(const std::string& folder)
    : main_(folder + "/gameData.gb"), backup_(folder + "/gameData.gb.cp") {}

OpenedSave SaveFolder::ReadDataFromFile() {
  Copy main = ReadCopy(main_);
  Copy backup = ReadCopy(backup_);
  isMainInTheWay_ = main.isThere && !main.save;
  isBackupInTheWay_ = backup.isThere && !backup.save;
  Log::Protect("keeping the damaged save", [this] { SetAsideDamaged(); });

  OpenedSave opened{.isLost = (main.isThere || backup.isThere) && !main.save && !backup.save};
  if (main.save) {
    opened.save = std::move(*main.save);
    opened.bytes = std::move(main.bytes);
    opened.other = std::move(backup.save);
  } else if (backup.save) {
    // On a full disk the backup serves all the same, and stays as it is until a main file has been written.
    if (!isMainInTheWay_) Log::Protect("restoring the save", [&] { FileHelper::WriteAllBytes(main_, backup.bytes); });
    opened.save = std::move(*backup.save);
    opened.bytes = std::move(backup.bytes);
  }
  return opened;
}

void SaveFolder::SaveDataToFile(const SaveFile& save) {
  SetAsideDamaged();
  ClearTemporary(main_);
  FileHelper::WriteAllBytes(main_, save.Encode());
}

void SaveFolder::CheckWriteCopy() {
  SetAsideDamaged();
  const Copy main = ReadCopy(main_);
  if (!main.save) return;
  const Copy backup = ReadCopy(backup_);
  if (backup.isThere && !backup.save) SetAside(backup_);
  if (backup.save && backup.save->version >= main.save->version) return;
  ClearTemporary(backup_);
  FileHelper::WriteAllBytes(backup_, main.bytes);
}

void SaveFolder::KeepDamaged(std::string_view bytes) const {
  MakeRoomForDamaged(main_);
  FileHelper::WriteAllBytes(DamagedName(main_, 0), bytes);
  CLoger::LogException("Kept a copy of " + main_.string() + " as " + DamagedName(main_, 0).filename().string());
}

void SaveFolder::SetAsideDamaged() {
  if (isMainInTheWay_) {
    SetAside(main_);
    isMainInTheWay_ = false;
  }
  if (isBackupInTheWay_) {
    SetAside(backup_);
    isBackupInTheWay_ = false;
  }
}
