#include "data/store/save_file.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "core/helpers/collections_helper.h"
#include "data/codec/encrypt_helper.h"
#include "data/files/file_helper.h"
#include "framework/config/logger.h"
#include "platform/scene/log.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kLengthBytes = sizeof(std::int32_t);
/// Damaged copies kept of each file, the newest first.
constexpr int kDamagedKept = 3;
/// Far beyond any save that play makes, which is some kilobytes; a file larger than this is damage, and is not read.
constexpr std::uintmax_t kMostSaveBytes = 16 << 20;
constexpr std::uintmax_t kMostDigestsBytes = 4 << 10;
/// Failed writes whose digests are still named, beside that of the copy's last sound content.
constexpr std::size_t kTriesNamed = 3;
constexpr std::size_t kDigestChars = 32;
const std::string kCheckWord = "check ";

/// The game names its entries in plain ASCII, so any other byte in a key is damage rather than a name.
bool IsPlainName(std::string_view key) {
  return !key.empty() && std::ranges::all_of(key, [](char c) { return c >= ' ' && c <= '~'; });
}

bool CheckFileIsRight(std::string_view bytes) {
  return bytes.size() >= kLengthBytes && std::cmp_equal(ByteReader(bytes).ReadInt(), bytes.size());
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

/// Moves aside a folder that stands where a write puts a file, which would otherwise block every write for good.
void ClearInTheWay(const fs::path& file) {
  if (fs::is_directory(fs::symlink_status(file))) SetAside(file);
}

/// The file that a write leaves in passing, and the file itself.
void ClearForWrite(const fs::path& file) {
  ClearInTheWay(file.string() + ".tmp");
  ClearInTheWay(file);
}

/// Reads a file no larger than `most` bytes; a larger one is not read at all. Throws.
std::string ReadBounded(const fs::path& file, std::uintmax_t most) {
  if (fs::file_size(file) > most) throw ByteFormatError("It is larger than the game ever writes it");
  return FileHelper::ReadAllBytes(file);
}

/// The digests file: one digest a line, then "check" and the digest of the lines before it, so that damage to the
/// digests themselves is told from damage to the copy.
std::string DigestsText(const std::vector<std::string>& digests) {
  std::string text;
  for (const std::string& digest : digests) text += digest + '\n';
  return text + kCheckWord + EncryptHelper::MD5Bytes(text) + '\n';
}

/// The digests that the file names, or nothing when there is no file, or none that can be trusted.
std::optional<std::vector<std::string>> ReadDigests(const fs::path& file) {
  std::error_code error;
  if (fs::symlink_status(file, error).type() == fs::file_type::not_found) return std::nullopt;
  try {
    const std::string text = ReadBounded(file, kMostDigestsBytes);
    const std::size_t check = text.rfind(kCheckWord);
    if (check == std::string::npos ||
        text.substr(check) != kCheckWord + EncryptHelper::MD5Bytes(text.substr(0, check)) + '\n') {
      throw ByteFormatError("It does not match its own check");
    }
    std::vector<std::string> digests;
    for (std::size_t line = 0; line < check; line += kDigestChars + 1) {
      digests.push_back(text.substr(line, kDigestChars));
    }
    return digests;
  } catch (const std::exception& failure) {
    CLoger::LogException("Cannot read " + file.string() + ", so its copy is read without it: " + failure.what());
    return std::nullopt;
  }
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
  if (save.version < 0) throw ByteFormatError("The save file states a version that no write gives");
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

std::int64_t SaveFile::Raised(std::int64_t version) {
  return version == std::numeric_limits<std::int64_t>::max() ? version : version + 1;
}

SaveCopy::SaveCopy(fs::path file) : file_(std::move(file)), digests_(file_.string() + ".sum") {}

SaveCopy::Found SaveCopy::Read() {
  Found found;
  held_.clear();
  tried_.clear();
  std::error_code error;
  found.isThere = fs::symlink_status(file_, error).type() != fs::file_type::not_found;
  if (!found.isThere) return found;
  try {
    found.bytes = ReadBounded(file_, kMostSaveBytes);
    if (!CheckFileIsRight(found.bytes)) throw ByteFormatError("Its length is not the one it states");
    const std::string digest = EncryptHelper::MD5Bytes(found.bytes);
    if (const auto digests = ReadDigests(digests_); digests && !CollectionsHelper::Contains(*digests, digest)) {
      throw ByteFormatError("Its bytes are not any that were written");
    }
    found.save = SaveFile::Decode(found.bytes);
    held_ = digest;
  } catch (const std::exception& failure) {
    CLoger::LogException("Cannot read " + file_.string() + ": " + failure.what());
  }
  return found;
}

void SaveCopy::Write(std::string_view bytes) {
  ClearForWrite(digests_);
  ClearForWrite(file_);
  const std::string digest = EncryptHelper::MD5Bytes(bytes);
  std::vector<std::string> named;
  const auto name = [&named](const std::string& one) {
    if (!one.empty() && !CollectionsHelper::Contains(named, one)) named.push_back(one);
  };
  name(digest);
  for (const std::string& tried : tried_) name(tried);
  name(held_);
  FileHelper::WriteAllBytes(digests_, DigestsText(named));
  try {
    FileHelper::WriteAllBytes(file_, bytes);
  } catch (...) {
    tried_.insert(tried_.begin(), digest);
    if (tried_.size() > kTriesNamed) tried_.pop_back();
    throw;
  }
  held_ = digest;
  tried_.clear();
}

void SaveCopy::SetAside() {
  ::SetAside(file_);
  held_.clear();
  tried_.clear();
}

void SaveCopy::KeepDamaged(std::string_view bytes) const {
  MakeRoomForDamaged(file_);
  FileHelper::WriteAllBytes(DamagedName(file_, 0), bytes);
}

SaveFolder::SaveFolder(const std::string& folder)
    : main_(folder + "/gameData.gb"), backup_(folder + "/gameData.gb.cp") {}

OpenedSave SaveFolder::ReadDataFromFile() {
  SaveCopy::Found main = main_.Read();
  SaveCopy::Found backup = backup_.Read();
  isMainInTheWay_ = main.isThere && !main.save;
  isBackupInTheWay_ = backup.isThere && !backup.save;

  OpenedSave opened{.isLost = (main.isThere || backup.isThere) && !main.save && !backup.save};
  const bool isBackupNewer = backup.save && (!main.save || backup.save->version > main.save->version);
  if (main.save && !isBackupNewer) {
    opened.save = std::move(*main.save);
    opened.bytes = std::move(main.bytes);
    opened.other = std::move(backup.save);
  } else if (backup.save) {
    if (main.save) {
      CLoger::LogWarning("The backup of " + main_.File().string() + " is newer than the file, and opens in its place");
    } else {
      restore_ = backup.bytes;
    }
    opened.save = std::move(*backup.save);
    opened.bytes = std::move(backup.bytes);
    opened.other = std::move(main.save);
  }
  return opened;
}

void SaveFolder::FinishOpening() {
  Log::Protect("keeping the damaged save", [this] { SetAsideDamaged(); });
  // On a full disk the backup serves all the same, and stays as it is until a main file has been written.
  if (restore_ && !isMainInTheWay_) Log::Protect("restoring the save", [this] { main_.Write(*restore_); });
  restore_.reset();
}

void SaveFolder::SaveDataToFile(std::string_view bytes) {
  SetAsideDamaged();
  main_.Write(bytes);
}

bool SaveFolder::CheckWriteCopy() {
  SetAsideDamaged();
  const SaveCopy::Found main = main_.Read();
  if (!main.save) return false;
  const SaveCopy::Found backup = backup_.Read();
  if (backup.isThere && !backup.save) backup_.SetAside();
  // Equal versions with other bytes are no longer the same write once the version has stopped rising at its largest.
  if (backup.save && (backup.save->version > main.save->version || backup.bytes == main.bytes)) {
    return backup.bytes == main.bytes;
  }
  backup_.Write(main.bytes);
  return true;
}

void SaveFolder::KeepDamaged(std::string_view bytes) const { main_.KeepDamaged(bytes); }

std::string SaveFolder::KeptName() const { return DamagedName(main_.File(), 0).filename().string(); }

void SaveFolder::SetAsideDamaged() {
  if (isMainInTheWay_) {
    main_.SetAside();
    isMainInTheWay_ = false;
  }
  if (isBackupInTheWay_) {
    backup_.SetAside();
    isBackupInTheWay_ = false;
  }
}
