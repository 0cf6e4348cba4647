#include "platform/device/stored_settings.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "core/run_state.h"
#include "platform/device/files.h"
#include "platform/device/files_writer.h"
#include "platform/device/folders.h"
#include "platform/scene/log.h"

namespace {

using Json = nlohmann::json;

class Store;
Store& TheStore();

class Store {
 public:
  Store() {
    std::error_code error;
    if (!std::filesystem::exists(file_, error)) return;
    Json stored = Json::parse(Files::Read(file_).value_or(""), nullptr, /*allow_exceptions=*/false);
    if (stored.is_object()) {
      values_ = std::move(stored);
      return;
    }
    const std::string aside = file_.string() + ".damaged";
    std::filesystem::rename(file_, aside, error);
    Log::Error(fmt::format("The stored settings in {} are damaged, and were set aside as {}", file_.string(), aside));
  }
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;
  ~Store() { Flush(); }

  /// Null when the key holds nothing.
  const Json& At(std::string_view key) const {
    static const Json nothing;
    const auto found = values_.find(key);
    return found == values_.end() ? nothing : *found;
  }

  void Set(std::string_view key, Json value) {
    if (At(key) != value) Change()[key] = std::move(value);
  }

  Json& Change() {
    state_ = State::Changed;
    return values_;
  }

  /// Hands the writer a copy, and counts it as written until the writer answers otherwise.
  void Flush() {
    if (state_ == State::Written) return;
    state_ = State::Written;
    const std::uint64_t attempt = ++attempts_;
    std::string text = values_.dump(2, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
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

  std::filesystem::path file_ = Folders::Data() / "stored_settings.json";
  Json values_ = Json::object();
  State state_ = State::Written;
  std::uint64_t attempts_ = 0;
  std::error_code failure_;
};

Store& TheStore() { return RunState<Store>(); }

}  // namespace

int StoredSettings::GetInt(std::string_view key, int fallback) {
  const Json& value = TheStore().At(key);
  return value.is_number_integer() ? value.get<int>() : fallback;
}

void StoredSettings::SetInt(std::string_view key, int value) { TheStore().Set(key, value); }

std::string StoredSettings::GetText(std::string_view key, std::string_view fallback) {
  const Json& value = TheStore().At(key);
  return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

void StoredSettings::SetText(std::string_view key, std::string_view value) { TheStore().Set(key, value); }

bool StoredSettings::Has(std::string_view key) { return !TheStore().At(key).is_null(); }

void StoredSettings::Remove(std::string_view key) {
  if (Has(key)) TheStore().Change().erase(key);
}

void StoredSettings::RemoveAll() { TheStore().Change().clear(); }

void StoredSettings::Flush() { TheStore().Flush(); }

void StoredSettings::FlushNewChanges() { TheStore().FlushNewChanges(); }
