#include "data/store/save_file.h"

#include <optional>
#include <utility>

#include "data/files/file_helper.h"
#include "platform/scene/log.h"

namespace {

constexpr std::size_t kLengthBytes = sizeof(std::int32_t);
constexpr std::size_t kHeaderBytes = kLengthBytes + sizeof(std::int64_t);

bool CheckFileIsRight(std::string_view bytes) {
  return bytes.size() >= kLengthBytes && std::cmp_equal(ByteReader(bytes).ReadInt(), bytes.size());
}

std::int64_t GetFileVersion(std::string_view bytes) {
  return bytes.size() < kHeaderBytes ? 0 : ByteReader(bytes.substr(kLengthBytes)).ReadLong();
}

/// Nothing when the file is missing or cut. One that is there but cannot be read throws: it may well be whole.
std::optional<std::string> ReadIfWhole(const std::filesystem::path& file) {
  if (!std::filesystem::exists(file)) return std::nullopt;
  std::string bytes = FileHelper::ReadAllBytes(file);
  if (!CheckFileIsRight(bytes)) return std::nullopt;
  return bytes;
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
  header.Write(static_cast<std::int32_t>(kHeaderBytes + payload.DataLength()));
  header.Write(version);
  return header.ToBytes() + payload.ToBytes();
}

SaveFile SaveFile::Decode(std::string_view bytes) {
  ByteReader reader(bytes);
  reader.ReadInt();
  SaveFile save{.version = reader.ReadLong()};
  for (int remaining = reader.ReadInt(); remaining > 0; --remaining) {
    const std::string key = reader.ReadString();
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

SaveFile SaveFolder::ReadDataFromFile() const {
  if (const auto main = ReadIfWhole(main_)) return SaveFile::Decode(*main);
  const auto backup = ReadIfWhole(backup_);
  if (!backup) return {};
  // On a full disk the backup serves all the same, and stays as it is until a main file has been written.
  Log::Protect("restoring the save", [&] { FileHelper::WriteAllBytes(main_, *backup); });
  return SaveFile::Decode(*backup);
}

void SaveFolder::SaveDataToFile(const SaveFile& save) const { FileHelper::WriteAllBytes(main_, save.Encode()); }

void SaveFolder::CheckWriteCopy() const {
  const auto main = ReadIfWhole(main_);
  if (!main) return;
  const auto backup = ReadIfWhole(backup_);
  if (!backup || GetFileVersion(*backup) < GetFileVersion(*main)) FileHelper::WriteAllBytes(backup_, *main);
}
