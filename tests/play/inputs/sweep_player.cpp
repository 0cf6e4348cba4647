/*
 * Builds a saved game to compare later starts with, by running the game in child processes and
 * reading what they leave on disk. The Player constructor starts once to create the data folder,
 * edits the gems in its save, starts again, then copies the folder and starts on the copy. Fields
 * that come out of that last start unchanged are the ones it keeps. Each start writes the same
 * script and output names into its working folder, so starts that share one must run one after
 * another.
 */
#include "play/inputs/sweep_player.h"

#include <stdexcept>

#include "core/json/json_value.h"
#include "data/files/file_helper.h"
#include "data/player/sample_data_key.h"
#include "data/store/save_file.h"

namespace Inputs {

namespace {

namespace fs = std::filesystem;
using FileHelper::ReadAllBytes;
using FileHelper::WriteAllBytes;

// 2 * 2^30 is 2147483648, one more than a 32-bit int holds, hence the 64-bit operand.
constexpr std::int64_t kAddressSpace = std::int64_t{2} << 30;
/// Far beyond any start; only a hang takes this long.
constexpr std::chrono::seconds kHang{60};
/// Gems that no fresh start gives, so that a record started afresh shows.
constexpr std::int64_t kGems = 4321;

Records::mapped_type Members(const std::string& text) {
  Records::mapped_type members;
  const JsonValue object = JsonValue::Parse(text);
  // JSON that is not an object gives an empty map, not an error.
  if (object.IsObject()) {
    for (const auto& [name, value] : object.AsObject()) members[name] = value.ToJson();
  }
  return members;
}

Records AllRecords(const fs::path& data) {
  Records records = SavedRecords(data);
  records[kStoredSettings] = StoredSettings(data);
  return records;
}

void Require(const ChildRun& run, const char* what) {
  if (run.status != 0 || run.signal != 0) throw std::runtime_error(std::string(what) + " fails: " + run.output);
}

}  // namespace

ChildRun StartOn(const fs::path& folder, const fs::path& data, std::vector<std::string> arguments,
                 const std::string& pluginAnswer) {
  std::string script = "pass-loading\nstep 1\n";
  // An empty answer adds no plug-in step, so an empty answer cannot be handed to the game this
  // way.
  if (!pluginAnswer.empty()) script += "plugin " + pluginAnswer + "\nstep 1\n";
  WriteAllBytes(folder / "start.drive", script);
  arguments.insert(arguments.begin(), {"--data", data.string(), "--set", "logLevel=Warning"});
  return RunDriver(arguments, folder / "start.drive", folder / "output.txt", kAddressSpace, kHang);
}

Records SavedRecords(const fs::path& data) {
  Records records;
  for (const auto& [key, item] : SaveFile::Decode(ReadAllBytes(data / kSave)).entries) {
    // Entries that are not text, or whose text does not begin with a brace, are passed over
    // silently.
    if (const auto* text = std::get_if<std::string>(&item.data); text && text->starts_with('{')) {
      records[key] = Members(*text);
    }
  }
  return records;
}

Records::mapped_type StoredSettings(const fs::path& data) { return Members(ReadAllBytes(data / kStoredSettings)); }

Player::Player(const std::vector<std::string>& settings) {
  for (const std::string& setting : settings) arguments_.insert(arguments_.end(), {"--set", setting});
  Require(StartOn(scratch_.Path(), Data(), arguments_), "a first start");
  SaveFile save = SaveFile::Decode(ReadAllBytes(Data() / kSave));
  // A reference into `save`: assigning to it below changes what Encode writes.
  auto& progress = std::get<std::string>(save.entries.at(std::string(SampleDataKey::playerGameDatakey)).data);
  JsonValue record = JsonValue::Parse(progress);
  record.Set("DiamonCount", kGems);
  progress = record.ToJson();
  // The save and its ".cp" twin get the same bytes. The ".sum" files date from before the edit, so
  // they go; removing one that is not there is no error.
  for (const std::string copy : {"", ".cp"}) {
    WriteAllBytes(Data() / (kSave + copy), save.Encode());
    fs::remove(Data() / (kSave + copy + ".sum"));
  }
  Require(StartOn(scratch_.Path(), Data(), arguments_), "a start on the player");
  const Records before = AllRecords(Data());
  const fs::path again = scratch_.Path() / "again";
  CopyTo(again);
  const ChildRun restart = StartOn(scratch_.Path(), again, arguments_);
  Require(restart, "a restart");
  startSeconds_ = restart.seconds;
  kept_ = AllRecords(again);
  for (auto& [key, members] : kept_) {
    for (auto& [name, value] : members) {
      // A field the restart added or changed is blanked but keeps its name. No JSON text is empty,
      // so a blank cannot be mistaken for a kept value; the gems, 4321 on both sides, stay.
      if (!before.contains(key) || !before.at(key).contains(name) || before.at(key).at(name) != value) value.clear();
    }
  }
}

// The copy does not overwrite: it throws if a file of the same name is already in `folder`.
void Player::CopyTo(const fs::path& folder) const { fs::copy(Data(), folder, fs::copy_options::recursive); }

}  // namespace Inputs
