#include "platform/device/stored_settings.h"

#include <filesystem>
#include <map>
#include <utility>

#include <fmt/core.h>
#include <fmt/ranges.h>

#include "core/helpers/string_helper.h"
#include "core/json/json_value.h"
#include "core/run_state.h"
#include "platform/device/files.h"
#include "platform/device/files_writer.h"
#include "platform/device/folders.h"
#include "platform/scene/log.h"

namespace {

/// The longest text that is kept, in bytes. The longest that the game writes is the list of promoted apps: at most 64,
/// each with two texts of at most 2,048 bytes, some 1.6 MB even with every byte written as an escape. An id or an
/// order takes some tens of bytes, so a list of declined orders or of seen players reaches this only after some tens
/// of thousands.
constexpr std::size_t kMostStoredTextBytes = 2 << 20;
/// The largest file that is read, in bytes: room for the three long texts (the promoted apps, the declined orders, the
/// seen players) at their bound and doubled by the file's own escapes, beside the short values, of which the most
/// numerous are the cached photos' times, some 150 bytes each. A larger file is not one that the game wrote, and it is
/// not read at all.
constexpr std::uintmax_t kMostStoredBytes = 16 << 20;
/// The most refused values that the line that reports them names.
constexpr std::size_t kMostNamed = 5;
/// The most of each refused value that it quotes, in bytes.
constexpr std::size_t kMostQuoted = 40;

/// A stored value as a line quotes it: cut short, and a long text with its size.
std::string Quoted(const JsonValue& value) {
  std::string quoted = value.ToJsonShort(kMostQuoted);
  if (value.IsString() && value.AsString().size() > kMostQuoted) {
    quoted += fmt::format(" ({} bytes)", value.AsString().size());
  }
  return quoted;
}

/// The values that were refused for one reason, to be reported together in one line.
class Refused {
 public:
  void Add(std::string shown) {
    if (++count_ <= kMostNamed) named_.push_back(std::move(shown));
  }

  /// `ofOne` and `ofMany` say what is wrong with them, as "is a flag" and "are flags".
  void Report(const std::filesystem::path& file, std::string_view ofOne, std::string_view ofMany) const {
    if (count_ == 0) return;
    const bool isOne = count_ == 1;
    std::string line = fmt::format("Of the stored settings in {}, {} {}, and {} refused: {}", file.string(),
                                   isOne ? "one" : std::to_string(count_), isOne ? ofOne : ofMany, isOne ? "is" : "are",
                                   fmt::join(named_, ", "));
    if (named_.size() < count_) line += fmt::format(" and {} more", count_ - named_.size());
    Log::Error(line);
  }

  bool IsEmpty() const { return count_ == 0; }

 private:
  std::size_t count_ = 0;
  std::vector<std::string> named_;
};

class Store;
Store& TheStore();

class Store {
 public:
  Store() {
    std::error_code error;
    if (!std::filesystem::exists(file_, error)) return;
    if (const std::uintmax_t size = std::filesystem::file_size(file_, error); !error && size > kMostStoredBytes) {
      SetAside(fmt::format("are {} bytes, more than the {} that the game ever writes", size, kMostStoredBytes));
      return;
    }
    try {
      if (JsonValue stored = JsonValue::Parse(Files::Read(file_).value_or("")); stored.IsObject()) {
        Keep(stored.AsObject());
        return;
      }
    } catch (const JsonError&) {
      // Damaged, as a text of another shape is.
    }
    SetAside("are damaged");
  }
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;
  ~Store() { Flush(); }

  /// Null when the key holds nothing.
  const JsonValue& At(std::string_view key) const {
    static const JsonValue nothing;
    const auto found = values_.find(key);
    return found == values_.end() ? nothing : found->second;
  }

  void Set(std::string_view key, JsonValue value) {
    if (At(key) != value) Change().insert_or_assign(std::string(key), std::move(value));
  }

  std::map<std::string, JsonValue, std::less<>>& Change() {
    state_ = State::Changed;
    return values_;
  }

  /// Hands the writer a copy, and counts it as written until the writer answers otherwise.
  void Flush() {
    if (state_ == State::Written) return;
    state_ = State::Written;
    const std::uint64_t attempt = ++attempts_;
    JsonValue::Object members(values_.begin(), values_.end());
    std::string text = JsonValue(std::move(members)).ToJson();
    DiskWriter::Hand([file = file_, text = std::move(text), attempt]() -> DiskWriter::Reply {
      const std::error_code error = Files::WriteDurably(file, text);
      return [error, attempt] { TheStore().Answered(attempt, error); };
    });
  }

  void Answered(std::uint64_t attempt, std::error_code error) {
    // Writes that keep failing for the same cause are logged once, until the cause changes or a write succeeds.
    if (std::exchange(failure_, error) != error && error) {
      Log::Error(fmt::format("Cannot write the stored settings to {}: {}", file_.string(), error.message()));
    }
    // A later attempt, handed over meanwhile, may still succeed.
    if (error && attempt == attempts_ && state_ == State::Written) state_ = State::WriteFailed;
  }

  void FlushNewChanges() {
    if (state_ == State::Changed) Flush();
  }

 private:
  enum class State { Written, Changed, WriteFailed };

  /// Moves the file aside, where its values stay for whoever looks into them; the game goes on without them.
  void SetAside(std::string_view problem) {
    const std::string aside = file_.string() + ".damaged";
    std::error_code error;
    std::filesystem::rename(file_, aside, error);
    Log::Error(fmt::format("The stored settings in {} {}, and {}", file_.string(), problem,
                           error ? "could not be set aside: " + error.message() : "were set aside as " + aside));
  }

  /// Takes the values that the game can read: a whole number that an int holds, or a text, under a name and holding a
  /// text no longer than the game ever writes. Any other is refused, in one line for each reason, and goes at the next
  /// write.
  void Keep(const JsonValue::Object& stored) {
    Refused ofOtherKinds;
    Refused tooLong;
    for (const auto& [key, value] : stored) {
      const auto named = [&] {
        return fmt::format("\"{}\" = {}", StringHelper::Shortened(key, kMostQuoted), Quoted(value));
      };
      if (!value.IsString() && !(value.IsWholeNumber() && std::in_range<int>(value.AsLong()))) {
        ofOtherKinds.Add(named());
      } else if (key.size() > kMostStoredTextBytes ||
                 (value.IsString() && value.AsString().size() > kMostStoredTextBytes)) {
        tooLong.Add(named());
      } else {
        values_.insert_or_assign(key, value);
      }
    }
    ofOtherKinds.Report(file_, "is neither a whole number nor a text", "are neither whole numbers nor texts");
    const std::string longer = fmt::format("longer than the {} bytes that the game ever stores", kMostStoredTextBytes);
    tooLong.Report(file_, "holds a text " + longer, "hold texts " + longer);
    if (!ofOtherKinds.IsEmpty() || !tooLong.IsEmpty()) state_ = State::Changed;
  }

  std::filesystem::path file_ = Folders::Data() / "stored_settings.json";
  std::map<std::string, JsonValue, std::less<>> values_;
  State state_ = State::Written;
  std::uint64_t attempts_ = 0;
  std::error_code failure_;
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
  if (Has(key)) TheStore().Change().erase(TheStore().Change().find(key));
}

void StoredSettings::RemoveAll() { TheStore().Change().clear(); }

void StoredSettings::Flush() { TheStore().Flush(); }

void StoredSettings::FlushNewChanges() { TheStore().FlushNewChanges(); }
