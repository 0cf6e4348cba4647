#include "platform/device/game_settings.h"

#include <algorithm>
#include <limits>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "core/helpers/huge_numbers.h"
#include "core/run_state.h"
#include "platform/device/files.h"
#include "platform/device/folders.h"
#include "platform/scene/log.h"

namespace {

using Json = nlohmann::json;

constexpr auto kFileName = "settings.json";

enum class Kind { Flag, Whole, Real, Text, Texts };

/// Far longer than any host, key or address that the game is given, and short enough to cost nothing.
constexpr std::size_t kMostTextBytes = 2048;
/// Far more links and apps than a screen shows.
constexpr std::size_t kMostListEntries = 64;

/// What a setting may hold. A number outside its bounds would hold the game up or break its addresses, though its type
/// is right; `fallback` is the JSON that stands when the shipped file gives no good value.
struct Rule {
  std::string_view name;
  Kind kind;
  double least = 0;
  double most = 0;
  std::string_view fallback = {};
};

constexpr Rule kRules[] = {
    {"mobile", Kind::Flag},
    {"productName", Kind::Text},
    {"appIdentifier", Kind::Text},
    {"supportEmail", Kind::Text},
    {"storePageUrl", Kind::Text},
    {"remoteUserServer", Kind::Text},
    {"localUserServer", Kind::Text},
    {"remoteAssetServer", Kind::Text},
    {"localAssetServer", Kind::Text},
    {"installTrackHost", Kind::Text},
    {"userServerPort", Kind::Whole, 1, 65535, "8081"},
    {"userServerTimeoutSeconds", Kind::Real, 0.05, 120, "15"},
    {"assetServerPort", Kind::Whole, 1, 65535, "80"},
    {"serverPlace", Kind::Text},
    {"channel", Kind::Text},
    {"logLevel", Kind::Text},
    {"SplashTime", Kind::Real, 0, 10, "2"},
    {"isClearnData", Kind::Flag},
    {"isOpenLevel", Kind::Flag},
    {"debugMode", Kind::Flag},
    {"jumpGreenTourguide", Kind::Flag},
    {"isBundleModel", Kind::Flag},
    {"isUpdateModel", Kind::Flag},
    {"isOpenHeartBet", Kind::Flag},
    {"isCloseAd", Kind::Flag},
    {"TermHttpUrl", Kind::Text},
    {"PolicyHttpUrl", Kind::Text},
    {"billingPublicKey", Kind::Text},
    {"billingDelaySeconds", Kind::Real, 0, 3600},
    {"roundStoreWaitSeconds", Kind::Real, 0, 600},
    {"interstitialAdUnitId", Kind::Text},
    {"rewardedAdAdUnitId", Kind::Text},
    {"adFill", Kind::Flag, 0, 0, "true"},
    {"offerwallUrl", Kind::Text},
    {"offerwallSdkKey", Kind::Text},
    {"promotedApps", Kind::Texts},
    {"promotedAppLinks", Kind::Texts},
    {"moreGamesLinks", Kind::Texts},
    {"installedApps", Kind::Texts},
};

const Rule* RuleOf(std::string_view name) {
  const auto found = std::ranges::find(kRules, name, &Rule::name);
  return found == std::end(kRules) ? nullptr : found;
}

Json Fallback(const Rule& rule) {
  if (!rule.fallback.empty()) return Json::parse(rule.fallback);
  switch (rule.kind) {
    case Kind::Flag:
      return false;
    case Kind::Whole:
      return static_cast<std::int64_t>(rule.least);
    case Kind::Real:
      return rule.least;
    case Kind::Text:
      return "";
    case Kind::Texts:
      return Json::array();
  }
  return {};
}

bool IsHugeNumber(const Json& value) {
  return value.is_string() && HugeNumbers::Digits(value.get_ref<const std::string&>());
}

/// The file's entries, or none when it is missing or holds no object; that is logged as it is.
Json ReadObject(const std::filesystem::path& file) {
  const std::optional<std::string> text = Files::Read(file);
  std::string problem = "is missing or cannot be read";
  if (text) {
    try {
      Json content = Json::parse(HugeNumbers::Mark(*text));
      if (content.is_object()) return content;
      problem = "is not a JSON object";
    } catch (const Json::exception& error) {
      problem = fmt::format("is not JSON ({})", error.what());
    }
  }
  Log::Error(fmt::format("The settings file {} {}, so none of its settings are used", file.string(), problem));
  return Json::object();
}

bool IsText(const Json& value) {
  return value.is_string() && !IsHugeNumber(value) && value.get_ref<const std::string&>().size() <= kMostTextBytes;
}

bool Fits(const Rule& rule, const Json& value) {
  const auto isInRange = [&] { return value.get<double>() >= rule.least && value.get<double>() <= rule.most; };
  switch (rule.kind) {
    case Kind::Flag:
      return value.is_boolean();
    case Kind::Whole:
      return value.is_number_integer() && isInRange();
    case Kind::Real:
      return value.is_number() && isInRange();
    case Kind::Text:
      return IsText(value);
    case Kind::Texts:
      return value.is_array() && value.size() <= kMostListEntries && std::ranges::all_of(value, IsText);
  }
  return false;
}

std::string GoodValue(const Rule& rule, const Json& example) {
  switch (rule.kind) {
    case Kind::Whole:
    case Kind::Real:
      return fmt::format("from {} to {}, such as {}", rule.least, rule.most, example.dump());
    case Kind::Text:
      return fmt::format("a text of at most {} bytes, such as {}", kMostTextBytes, example.dump());
    case Kind::Texts:
      return fmt::format("a list of at most {} texts of at most {} bytes each", kMostListEntries, kMostTextBytes);
    case Kind::Flag:
      break;
  }
  return example.dump();
}

class Settings {
 public:
  Settings() {
    for (const Rule& rule : kRules) defaults_[std::string(rule.name)] = Fallback(rule);
    const Json shipped = ReadObject(Folders::Shipped() / kFileName);
    for (const auto& [name, value] : shipped.items()) {
      if (Fits(name, value)) defaults_[name] = value;
    }
    values_ = defaults_;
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
    } catch (const Json::exception& mismatch) {
      Log::Error(fmt::format("The setting \"{}\" is of another type: {}", name, mismatch.what()));
      return {};
    }
  }

  bool SetFromText(std::string_view name, std::string_view text) {
    if (!IsKnown(name)) return false;
    if (RuleOf(name)->kind == Kind::Text) return Set(name, Json(text));
    const Json value = Json::parse(HugeNumbers::Mark(text), nullptr, /*allow_exceptions=*/false);
    return Set(name, value);
  }

  void Reject(std::string_view name) {
    if (!IsKnown(name)) return;
    ReportBadValue(name, values_[name]);
    values_[name] = defaults_[name];
  }

 private:
  static bool IsKnown(std::string_view name) {
    if (RuleOf(name)) return true;
    Log::Error(fmt::format("There is no setting named \"{}\"", name));
    return false;
  }

  /// Whether the entry may stand; one that may not is named, with what it may hold.
  bool Fits(std::string_view name, const Json& value) const {
    if (!IsKnown(name)) return false;
    if (::Fits(*RuleOf(name), value)) return true;
    ReportBadValue(name, value);
    return false;
  }

  void ReportBadValue(std::string_view name, const Json& value) const {
    constexpr std::size_t kMostShown = 80;
    std::string shown = IsHugeNumber(value) ? std::string(*HugeNumbers::Digits(value.get_ref<const std::string&>()))
                                            : value.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (shown.size() > kMostShown) shown = fmt::format("{}... ({} bytes)", shown.substr(0, kMostShown), shown.size());
    const Json& example = defaults_.contains(name) ? defaults_.at(name) : Fallback(*RuleOf(name));
    Log::Error(fmt::format("The setting \"{}\" has a bad value, {}, which is refused; a good one is {}", name, shown,
                           GoodValue(*RuleOf(name), example)));
  }

  bool Set(std::string_view name, const Json& value) {
    if (!Fits(name, value)) return false;
    values_[name] = value;
    return true;
  }

  Json defaults_ = Json::object();
  Json values_;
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

std::optional<std::pair<double, double>> GameSettings::Range(std::string_view name) {
  const Rule* rule = RuleOf(name);
  if (!rule || (rule->kind != Kind::Whole && rule->kind != Kind::Real)) return std::nullopt;
  return std::pair(rule->least, rule->most);
}

std::size_t GameSettings::MostEntries() { return kMostListEntries; }
