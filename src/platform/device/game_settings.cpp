/*
 * Holds the game's settings, each checked against a table of rules that fixes its name, kind and
 * bounds. Settings builds the defaults from the table and the shipped file, then lays the player's
 * file over a copy of them. Overrides pass through the same check, and a refused value is logged
 * and leaves the earlier one standing. The typed readers go through Get, which looks a value up,
 * converts it, and answers an empty value when the name is unknown or the kind does not match.
 */
#include "platform/device/game_settings.h"

#include <algorithm>
#include <limits>
#include <map>

#include <fmt/core.h>
#include <fmt/ranges.h>

#include "core/json/json_value.h"
#include "core/run_state.h"
#include "platform/device/files.h"
#include "platform/device/folders.h"
#include "platform/scene/log.h"

namespace {

constexpr auto kFileName = "settings.json";
/// The most of a refused value that its line quotes.
constexpr std::size_t kMostShown = 80;

enum class Kind { Flag, Whole, Real, Text, Texts };

/// Above what the longest texts and lists of every setting take, even written all in escapes: some 3.4 MB.
constexpr std::uintmax_t kMostFileBytes = 4 << 20;
/// Far longer than any host, key or address that the game is given, and short enough to cost nothing.
constexpr std::size_t kMostTextBytes = 2048;
/// Far more links and apps than a screen shows.
constexpr std::size_t kMostListEntries = 64;

/// What a setting may hold. A number outside its bounds would hold the game up or break its addresses, though its type
/// is right; `fallback` is the JSON that stands when the shipped file gives no good value.
struct Rule {
  std::string_view name;
  Kind kind;
  // Both bounds are themselves allowed, and they count for Whole and Real only.
  double least = 0;
  double most = 0;
  // Parsed as JSON when the defaults are built, so it must be valid JSON. Left empty, the kind
  // decides instead.
  std::string_view fallback = {};
};

// A name that is not listed here is refused, in the files as in the code. Names must differ, since
// the search stops at the first match.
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

// userServerPort has a fallback of its own and starts at 8081. billingDelaySeconds has none and
// starts at its least value, 0.
JsonValue Fallback(const Rule& rule) {
  if (!rule.fallback.empty()) return JsonValue::Parse(rule.fallback);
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
      return JsonValue::Array();
  }
  return {};
}

/// The file's entries, or none when it is missing or holds no object; that is logged as it is.
JsonValue::Object ReadObject(const std::filesystem::path& file) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  // When the size cannot be had, the file does not count as too large. Files::Read then fails on
  // it as well, and the line says that it is missing or cannot be read.
  const bool isTooLarge = !error && size > kMostFileBytes;
  const std::optional<std::string> text = isTooLarge ? std::nullopt : Files::Read(file);
  // Holds the reason for there being no text; the steps below replace it once there is a text that
  // turns out bad.
  std::string problem = isTooLarge
                            ? fmt::format("is {} bytes, more than the {} that settings may take", size, kMostFileBytes)
                            : "is missing or cannot be read";
  if (text) {
    try {
      JsonValue content = JsonValue::Parse(*text);
      if (content.IsObject()) return content.AsObject();
      problem = "is not a JSON object";
    } catch (const JsonError& error) {
      problem = fmt::format("is not JSON ({})", error.what());
    }
  }
  Log::Error(fmt::format("The settings file {} {}, so none of its settings are used", file.string(), problem));
  return {};
}

bool IsText(const JsonValue& value) { return value.IsString() && value.AsString().size() <= kMostTextBytes; }

bool Fits(const Rule& rule, const JsonValue& value) {
  // Call it only after the kind has been checked, as the cases below do, because it reads the
  // value as a number. For a port, 65535 is in range and 65536 is not.
  const auto isInRange = [&] { return value.AsDouble() >= rule.least && value.AsDouble() <= rule.most; };
  switch (rule.kind) {
    case Kind::Flag:
      return value.IsFlag();
    case Kind::Whole:
      return value.IsWholeNumber() && isInRange();
    case Kind::Real:
      return value.IsNumber() && isInRange();
    case Kind::Text:
      return IsText(value);
    case Kind::Texts:
      return value.IsArray() && value.AsArray().size() <= kMostListEntries &&
             std::ranges::all_of(value.AsArray(), IsText);
  }
  return false;
}

// Words the end of the log line. A caller's choices come before the rule, since they are narrower
// than it; a flag has no bounds to tell of, so its example is the whole answer.
std::string GoodValue(const Rule& rule, const JsonValue& example, std::span<const std::string_view> choices) {
  if (!choices.empty()) return fmt::format("one of {}", fmt::join(choices, ", "));
  switch (rule.kind) {
    case Kind::Whole:
    case Kind::Real:
      return fmt::format("from {} to {}, such as {}", rule.least, rule.most, example.ToJson());
    case Kind::Text:
      return fmt::format("a text of at most {} bytes, such as {}", kMostTextBytes, example.ToJson());
    case Kind::Texts:
      return fmt::format("a list of at most {} texts of at most {} bytes each", kMostListEntries, kMostTextBytes);
    case Kind::Flag:
      break;
  }
  return example.ToJson();
}

class Settings {
 public:
  // Each layer replaces only what it gives a good value for. With 8081 in the table, 9000 in the
  // shipped file and 70000 in the player's, userServerPort ends as 9000, because 70000 is refused.
  Settings() {
    // This comes before any file is read, so that every known name has an entry and a refusal can
    // quote a default as its example.
    for (const Rule& rule : kRules) defaults_[std::string(rule.name)] = Fallback(rule);
    for (const auto& [name, value] : ReadObject(Folders::Shipped() / kFileName)) {
      if (Fits(name, value)) defaults_[name] = value;
    }
    // Copied before the player's file is read, so that defaults_ stays free of the player's values
    // and Reject() can go back to it.
    values_ = defaults_;
    const std::filesystem::path file = Folders::Data() / kFileName;
    // A player without a settings file is normal, so this returns before ReadObject() would log it
    // as an error.
    if (std::error_code ignored; !std::filesystem::exists(file, ignored)) return;
    for (const auto& [name, value] : ReadObject(file)) Set(name, value);
  }

  const JsonValue* Find(std::string_view name) const {
    if (!IsKnown(name)) return nullptr;
    // The constructor gave every name in the table an entry and none is ever erased, so the search
    // cannot come back empty.
    return &values_.find(name)->second;
  }

  bool SetFromText(std::string_view name, std::string_view text) {
    if (!IsKnown(name)) return false;
    // Text is taken as it stands and needs no quotes, so 123 becomes the text "123". Other kinds
    // are read as JSON: true, 9000 or ["a", "b"].
    if (RuleOf(name)->kind == Kind::Text) return Set(name, JsonValue(std::string(text)));
    try {
      return Set(name, JsonValue::Parse(text));
    } catch (const JsonError&) {
      // Quoted as it was given, since it is no value at all.
      ReportBadValue(name, Shortened(text));
      return false;
    }
  }

  // For a value that passes its rule but that the caller cannot use, such as a text outside a
  // fixed set of words. The setting goes back to its default; if the default is what was refused,
  // it stays.
  void Reject(std::string_view name, std::span<const std::string_view> choices) {
    if (!IsKnown(name)) return;
    JsonValue& value = values_.find(name)->second;
    // Reported before it is replaced, while the refused value is still there to quote.
    ReportBadValue(name, value.ToJsonShort(kMostShown), choices);
    value = defaults_.find(name)->second;
  }

 private:
  static bool IsKnown(std::string_view name) {
    if (RuleOf(name)) return true;
    Log::Error(fmt::format("There is no setting named \"{}\"", name));
    return false;
  }

  static std::string Shortened(std::string_view text) {
    if (text.size() <= kMostShown) return std::string(text);
    // A text of 81 bytes shows its first 80, then the dots and "(81 bytes)".
    return fmt::format("{}... ({} bytes)", text.substr(0, kMostShown), text.size());
  }

  /// Whether the entry may stand; one that may not is named, with what it may hold.
  bool Fits(std::string_view name, const JsonValue& value) const {
    if (!IsKnown(name)) return false;
    // The leading :: reaches the free function, which the member of the same name hides here.
    if (::Fits(*RuleOf(name), value)) return true;
    ReportBadValue(name, value.ToJsonShort(kMostShown));
    return false;
  }

  void ReportBadValue(std::string_view name, std::string_view shown,
                      std::span<const std::string_view> choices = {}) const {
    const auto known = defaults_.find(name);
    const JsonValue example = known != defaults_.end() ? known->second : Fallback(*RuleOf(name));
    Log::Error(fmt::format("The setting \"{}\" has a bad value, {}, which is refused; a good one is {}", name, shown,
                           GoodValue(*RuleOf(name), example, choices)));
  }

  bool Set(std::string_view name, const JsonValue& value) {
    if (!Fits(name, value)) return false;
    values_.insert_or_assign(std::string(name), value);
    return true;
  }

  // The shipped file's good values over the table's fallbacks, unchanged once the constructor is
  // done. std::less<> lets a string_view be looked up without making a string of it.
  std::map<std::string, JsonValue, std::less<>> defaults_;
  std::map<std::string, JsonValue, std::less<>> values_;
};

// Building Settings reads from both the shipped and the data folder, so Folders::SetShipped() and
// Folders::SetData() have to come before the first use of a setting.
Settings& TheSettings() { return RunState<Settings>(); }

// Each setting's value is of its rule's kind, which the reader asks for; one asked for as another kind answers nothing.
template <class T>
T Get(std::string_view name, T (*convert)(const JsonValue&)) {
  const JsonValue* value = TheSettings().Find(name);
  // An unknown name has been logged by Find() and reads as false, 0 or an empty text or list.
  if (!value) return {};
  try {
    return convert(*value);
  } catch (const JsonError& mismatch) {
    Log::Error(fmt::format("The setting \"{}\" is of another type: {}", name, mismatch.what()));
    return {};
  }
}

}  // namespace

bool GameSettings::Bool(std::string_view name) {
  return Get<bool>(name, [](const JsonValue& value) { return value.AsBool(); });
}

int GameSettings::Int(std::string_view name) {
  // The cast drops a fraction, so a Real setting of 2.5 read this way gives 2. The bounds in the
  // table keep the number within an int.
  return Get<int>(name, [](const JsonValue& value) { return static_cast<int>(value.AsDouble()); });
}

float GameSettings::Float(std::string_view name) {
  return Get<float>(name, [](const JsonValue& value) { return static_cast<float>(value.AsDouble()); });
}

std::string GameSettings::Text(std::string_view name) {
  return Get<std::string>(name, [](const JsonValue& value) { return value.AsString(); });
}

std::vector<std::string> GameSettings::TextList(std::string_view name) {
  return Get<std::vector<std::string>>(name, [](const JsonValue& value) {
    std::vector<std::string> texts;
    for (const JsonValue& entry : value.AsArray()) texts.push_back(entry.AsString());
    return texts;
  });
}

bool GameSettings::Override(std::string_view name, std::string_view value) {
  return TheSettings().SetFromText(name, value);
}

bool GameSettings::Override(std::string_view assignment) {
  const std::size_t equals = assignment.find('=');
  // Splits at the first '=', so the value may hold more of them: "offerwallUrl=a?b=c" sets
  // "a?b=c". Without one, the whole text is the name and the value is empty.
  return Override(assignment.substr(0, equals), equals == assignment.npos ? "" : assignment.substr(equals + 1));
}

void GameSettings::Reject(std::string_view name, std::span<const std::string_view> choices) {
  TheSettings().Reject(name, choices);
}

std::optional<std::pair<double, double>> GameSettings::Range(std::string_view name) {
  // Looks in the table alone, so it builds no Settings, and an unknown name gives nothing without
  // being logged.
  const Rule* rule = RuleOf(name);
  if (!rule || (rule->kind != Kind::Whole && rule->kind != Kind::Real)) return std::nullopt;
  return std::pair(rule->least, rule->most);
}

std::size_t GameSettings::MostEntries() { return kMostListEntries; }

std::size_t GameSettings::MostTextBytes() { return kMostTextBytes; }
