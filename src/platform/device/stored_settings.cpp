/*
 * Keeps the settings in a map that is read from a JSON file when the Store is made and written
 * back whole. Reads go through At(). Set() and the removals go through Change(), which marks the
 * map as changed, and the two flushes decide by that mark whether to write. Loading lets in only
 * texts and whole numbers that fit an int, and the typed getters rely on that.
 */
#include "platform/device/stored_settings.h"

#include <map>
#include <utility>

#include <fmt/core.h>
#include <fmt/ranges.h>

#include "core/json/json_value.h"
#include "core/run_state.h"
#include "platform/device/files.h"
#include "platform/device/folders.h"
#include "platform/scene/log.h"

namespace {

/// The most refused values that the line that reports them names.
constexpr std::size_t kMostNamed = 5;
/// The most of each refused value that it quotes, in bytes.
constexpr std::size_t kMostQuoted = 40;

/// Whether a stored value is one that the game reads: a whole number that an int holds, or a text.
bool IsReadable(const JsonValue& value) {
  // The range matters as much as the type: 2147483647 is kept, while 2147483648 is refused rather
  // than cut short by the cast in GetInt().
  return value.IsString() || (value.IsWholeNumber() && std::in_range<int>(value.AsLong()));
}

class Store {
 public:
  Store() {
    std::error_code error;
    // With no file, as on a first run, the store starts empty and counts as written, so nothing
    // goes to the disk until a setting changes.
    if (!std::filesystem::exists(file_, error)) return;
    try {
      if (JsonValue stored = JsonValue::Parse(Files::Read(file_).value_or("")); stored.IsObject()) {
        Keep(stored.AsObject());
        return;
      }
    } catch (const JsonError&) {
      // Damaged, as a text of another shape is.
    }
    const std::string aside = file_.string() + ".damaged";
    std::filesystem::rename(file_, aside, error);
    Log::Error(fmt::format("The stored settings in {} are damaged, and were set aside as {}", file_.string(), aside));
  }
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;
  // Also gives a write that failed earlier one more try, since Flush() skips only the Written
  // state.
  ~Store() { Flush(); }

  /// Null when the key holds nothing.
  const JsonValue& At(std::string_view key) const {
    static const JsonValue nothing;
    const auto found = values_.find(key);
    return found == values_.end() ? nothing : found->second;
  }

  void Set(std::string_view key, JsonValue value) {
    // Setting the value that is already there leaves the state alone, so a caller may repeat
    // itself every frame without causing a write.
    if (At(key) != value) Change().insert_or_assign(std::string(key), std::move(value));
  }

  // Marks the map as changed before the caller has touched it, so call this only when a change
  // follows. After a failed write it also lets FlushNewChanges() try again.
  std::map<std::string, JsonValue, std::less<>>& Change() {
    state_ = State::Changed;
    return values_;
  }

  void Flush() {
    if (state_ == State::Written) return;
    JsonValue::Object members(values_.begin(), values_.end());
    const std::string text = JsonValue(std::move(members)).ToJson();
    const std::error_code error = Files::WriteDurably(file_, text);
    state_ = error ? State::WriteFailed : State::Written;
    if (error) Log::Error(fmt::format("Cannot write the stored settings to {}: {}", file_.string(), error.message()));
  }

  void FlushNewChanges() {
    if (state_ == State::Changed) Flush();
  }

 private:
  // Changed and WriteFailed both hold values that the file lacks. Flush() writes in either state,
  // FlushNewChanges() only in Changed.
  enum class State { Written, Changed, WriteFailed };

  /// Takes the values that the game can read. Any other is refused, in one line for all, and goes at the next write.
  void Keep(const JsonValue::Object& stored) {
    std::vector<std::string> named;
    std::size_t refused = 0;
    for (const auto& [key, value] : stored) {
      if (IsReadable(value)) {
        values_.insert_or_assign(key, value);
      } else if (++refused <= kMostNamed) {
        named.push_back(fmt::format("\"{}\" = {}", key, value.ToJsonShort(kMostQuoted)));
      }
    }
    if (refused == 0) return;
    // Nothing was set, but the file still holds the refused values. Without this mark they would
    // stay there and be reported again at the next load.
    state_ = State::Changed;
    const bool isOne = refused == 1;
    std::string line = fmt::format(
        "Of the stored settings in {}, {} neither a whole number nor a text, and {} refused: {}", file_.string(),
        isOne ? "one is" : fmt::format("{} are", refused), isOne ? "is" : "are", fmt::join(named, ", "));
    // With 7 refused values, 5 are named and the line ends in "and 2 more".
    if (named.size() < refused) line += fmt::format(" and {} more", refused - named.size());
    Log::Error(line);
  }

  std::filesystem::path file_ = Folders::Data() / "stored_settings.json";
  std::map<std::string, JsonValue, std::less<>> values_;
  State state_ = State::Written;
};

Store& TheStore() { return RunState<Store>(); }

}  // namespace

int StoredSettings::GetInt(std::string_view key, int fallback) {
  const JsonValue& value = TheStore().At(key);
  return value.IsWholeNumber() ? static_cast<int>(value.AsLong()) : fallback;
}

void StoredSettings::SetInt(std::string_view key, int value) { TheStore().Set(key, value); }

std::string StoredSettings::GetText(std::string_view key, std::string_view fallback) {
  const JsonValue& value = TheStore().At(key);
  return value.IsString() ? value.AsString() : std::string(fallback);
}

void StoredSettings::SetText(std::string_view key, std::string_view value) {
  TheStore().Set(key, JsonValue(std::string(value)));
}

bool StoredSettings::Has(std::string_view key) { return !TheStore().At(key).IsNull(); }

void StoredSettings::Remove(std::string_view key) {
  // The check keeps the removal of an absent key from causing a write, and find() from handing
  // erase() the end of the map.
  if (Has(key)) TheStore().Change().erase(TheStore().Change().find(key));
}

void StoredSettings::RemoveAll() { TheStore().Change().clear(); }

void StoredSettings::Flush() { TheStore().Flush(); }

void StoredSettings::FlushNewChanges() { TheStore().FlushNewChanges(); }
