#include "platform/device/game_settings.h"

#include <algorithm>
#include <limits>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "core/run_state.h"
#include "platform/device/files.h"
#include "platform/device/folders.h"
#include "platform/scene/log.h"

namespace {

using Json = nlohmann::json;

constexpr auto kFileName = "settings.json";

struct Range {
  std::string_view name;
  double min;
  double max;
};

/// Numbers outside these would hold the game up or break its addresses, though their type is right.
constexpr Range kRanges[] = {
    {"SplashTime", 0, 10},         {"userServerTimeoutSeconds", 0.05, 120}, {"userServerPort", 1, 65535},
    {"assetServerPort", 1, 65535}, {"roundStoreWaitSeconds", 0, 600},
};

const Range* RangeOf(std::string_view name) {
  const auto found = std::ranges::find(kRanges, name, &Range::name);
  return found == std::end(kRanges) ? nullptr : found;
}

Json Parse(std::string_view text) { return Json::parse(text, nullptr, /*allow_exceptions=*/false); }

Json ReadObject(const std::filesystem::path& file) {
  Json content = Parse(Files::Read(file).value_or(""));
  if (content.is_object()) return content;
  Log::Error(fmt::format("The settings file {} is missing or is not a JSON object", file.string()));
  return Json::object();
}

/// Whether `value` is of the kind that the default `model` shows.
bool IsOfKind(const Json& value, const Json& model) {
  if (model.is_number_float()) return value.is_number();
  if (model.is_number_integer()) {
    return value.is_number_integer() && std::abs(value.get<double>()) <= std::numeric_limits<int>::max();
  }
  if (model.is_array())
    return value.is_array() && std::all_of(value.begin(), value.end(), std::mem_fn(&Json::is_string));
  return value.type() == model.type();
}

bool Fits(std::string_view name, const Json& value, const Json& model) {
  if (!IsOfKind(value, model)) return false;
  const Range* range = RangeOf(name);
  return !range || (value.get<double>() >= range->min && value.get<double>() <= range->max);
}

class Settings {
 public:
  Settings() {
    const std::filesystem::path file = Folders::Data() / kFileName;
    if (std::error_code ignored; !std::filesystem::exists(file, ignored)) return;
    const Json overrides = ReadObject(file);
    for (const auto& [name, value] : overrides.items()) Set(name, value);
  }

  template <class T>
  T Get(std::string_view name) {
    if (!IsKnown(name)) return {};
    try {
      return values_[name].get<T>();
    } catch (const Json::type_error& mismatch) {
      Log::Error(fmt::format("The setting \"{}\" is of another type: {}", name, mismatch.what()));
      return {};
    }
  }

  bool SetFromText(std::string_view name, std::string_view text) {
    return IsKnown(name) && Set(name, defaults_[name].is_string() ? Json(text) : Parse(text));
  }

  void Reject(std::string_view name) {
    if (!IsKnown(name)) return;
    ReportBadValue(name);
    values_[name] = defaults_[name];
  }

 private:
  bool IsKnown(std::string_view name) const {
    if (defaults_.contains(name)) return true;
    Log::Error(fmt::format("There is no setting named \"{}\"", name));
    return false;
  }

  void ReportBadValue(std::string_view name) const {
    const std::string good = defaults_.at(name).dump();
    if (const Range* range = RangeOf(name)) {
      return Log::Error(fmt::format("The setting \"{}\" has a bad value; a good one is from {} to {}, such as {}", name,
                                    range->min, range->max, good));
    }
    Log::Error(fmt::format("The setting \"{}\" has a bad value; a good one is {}", name, good));
  }

  bool Set(std::string_view name, const Json& value) {
    if (!IsKnown(name)) return false;
    if (!Fits(name, value, defaults_[name])) {
      ReportBadValue(name);
      return false;
    }
    values_[name] = value;
    return true;
  }

  Json defaults_ = ReadObject(Folders::Shipped() / kFileName);
  Json values_ = defaults_;
};

Settings& TheSettings() { return RunState<Settings>(); }

}  // namespace

bool GameSettings::Bool(std::string_view name) { return TheSettings().Get<bool>(name); }

int GameSettings::Int(std::string_view name) { return TheSettings().Get<int>(name); }

float GameSettings::Float(std::string_view name) { return TheSettings().Get<float>(name); }

std::string GameSettings::Text(std::string_view name) { return TheSettings().Get<std::string>(name); }

std::vector<std::string> GameSettings::TextList(std::string_view name) {
  return TheSettings().Get<std::vector<std::string>>(name);
}

bool GameSettings::Override(std::string_view name, std::string_view value) {
  return TheSettings().SetFromText(name, value);
}

bool GameSettings::Override(std::string_view assignment) {
  const std::size_t equals = assignment.find('=');
  return Override(assignment.substr(0, equals), equals == assignment.npos ? "" : assignment.substr(equals + 1));
}

void GameSettings::Reject(std::string_view name) { TheSettings().Reject(name); }
