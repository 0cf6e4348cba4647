// Every field of every saved record, given values that play never writes, in both copies of a save without digests,
// as every save written before there were digests is and as a player may edit one. Each start must put that field
// alone right, name it in one log line, keep everything else of the player's, and play a round. BINGO_FIELDS=all tries
// every value of every field, and plays a round on each; without it, a spread of them, and a round on a few.
#include <iostream>
#include <limits>
#include <type_traits>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "data/player/player_data.h"
#include "data/player/player_game_data.h"
#include "data/player/player_options.h"
#include "data/player/tutorial_data.h"
#include "play/safety/visit_test.h"

namespace {

namespace fs = std::filesystem;
using FileHelper::ReadAllBytes;
using FileHelper::WriteAllBytes;

/// A value to store in a field, as JSON text.
struct Trial {
  std::string key;
  std::string field;
  std::string value;
};

template <class T>
constexpr bool kIsCollection = requires(T t) {
  t.begin();
}
&&!std::same_as<T, std::string>;

void AddEdges(std::vector<std::string>& values, const Reachable::Between& rule) {
  for (const std::int64_t edge : {rule.least, rule.most}) {
    for (const std::int64_t near : {edge - 1, edge, edge + 1}) values.push_back(std::to_string(near));
  }
}

template <std::size_t Count>
void AddEdges(std::vector<std::string>& values, const Reachable::OneOf<Count>& rule) {
  for (const std::int64_t value : rule.values) values.push_back(std::to_string(value));
  for (const std::int64_t outside : {std::ranges::max(rule.values) + 1, std::ranges::min(rule.values) - 1}) {
    values.push_back(std::to_string(outside));
  }
  values.push_back("1073741825");
}

void AddEdges(std::vector<std::string>& values, const Reachable::Choice& rule) {
  for (const std::int64_t near : {std::int64_t{-1}, std::int64_t{0}, rule.count - 1, rule.count}) {
    values.push_back(std::to_string(near));
  }
}

/// The first and last of the table's values, and one beyond each.
void AddTableEdges(std::vector<std::string>& values, const std::vector<int>& held) {
  if (held.empty()) return ADD_FAILURE() << "the design tables are not read";
  for (const int near :
       {std::ranges::min(held) - 1, std::ranges::min(held), std::ranges::max(held), std::ranges::max(held) + 1}) {
    values.push_back(std::to_string(near));
  }
}

void AddEdges(std::vector<std::string>& values, const Reachable::VipGrade&) {
  AddTableEdges(values, Reachable::VipGrade::Grades());
}

/// A photo's code as the avatar functions make it, from a digest of `index`.
std::string PhotoCode(std::size_t index) { return fmt::format("1{:032x}", index); }

void AddEdges(std::vector<std::string>& values, const Reachable::AvatarCode&) {
  const std::string upper = "1" + std::string(32, 'A');
  for (const std::string& code : {std::string("01"), PhotoCode(7), upper, std::string("02"), std::string("1../x")}) {
    values.push_back(JsonValue(code).ToJson());
  }
}

std::string ListEntry(const Reachable::Code&, std::size_t index) { return fmt::format(R"("GPA.{}")", index); }
std::string ListEntry(const Reachable::PhotoCode&, std::size_t index) { return '"' + PhotoCode(index) + '"'; }

/// As many entries as play keeps, and one more; and for a rule of entries, one that it does not allow.
template <class Rule>
void AddEdges(std::vector<std::string>& values, const Reachable::Newest<Rule>& newest) {
  for (const std::size_t count : {newest.most, newest.most + 1}) {
    std::string list = "[";
    for (std::size_t index = 0; index < count; ++index) list += (index ? "," : "") + ListEntry(newest.rule, index);
    values.push_back(list + "]");
  }
  if constexpr (std::same_as<Rule, Reachable::PhotoCode>) values.push_back("[\"" + PhotoCode(1) + R"(","01"])");
  if constexpr (std::same_as<Rule, Reachable::Code>) values.push_back(R"(["GPA.1","GPA\n2"])");
}

template <class Rule>
void AddEdges(std::vector<std::string>& values, const Reachable::Each<Rule>& each) {
  std::vector<std::string> elements;
  AddEdges(elements, each.rule);
  for (const std::string& element : elements) values.push_back("[" + element + "]");
}

/// A text as JSON, of `bytes` letters.
std::string Letters(std::size_t bytes) { return '"' + std::string(bytes, 'x') + '"'; }

constexpr std::size_t kMegabyte = 1 << 20;

void AddEdges(std::vector<std::string>& values, const Reachable::Text& rule) {
  for (const std::size_t bytes : {rule.most, rule.most + 1, kMegabyte}) values.push_back(Letters(bytes));
  values.push_back(R"("a\u0001b")");
  // Two-byte letters, one more than fit.
  std::string accented = "\"";
  for (std::size_t index = 0; index <= rule.most / 2; ++index) accented += "\\u00e9";
  values.push_back(accented + '"');
}

void AddEdges(std::vector<std::string>& values, const Reachable::Code& rule) {
  for (const std::size_t bytes : {rule.most, rule.most + 1, kMegabyte}) values.push_back(Letters(bytes));
  values.push_back(R"("a\tb")");
  values.push_back(R"("\u00e9")");
}

void AddEdges(std::vector<std::string>& values, const Reachable::AccountId&) {
  for (const char* id : {R"("1234abcd")", R"("..")", R"("a/b")"}) values.push_back(id);
  values.push_back(Letters(kMegabyte));
}

void AddEdges(std::vector<std::string>& values, const Reachable::Level&) {
  for (const char* level : {"0", "1", "2000000000"}) values.push_back(level);
}

void AddEdges(std::vector<std::string>& values, const Reachable::ObjectText&) {
  for (const char* text : {R"("")", R"("{}")", R"("[1]")", R"("{\"1\":")"}) values.push_back(text);
  values.push_back(R"("{\"1\":\")" + std::string(kMegabyte, 'x') + R"(\"}")");
}

void AddEdges(std::vector<std::string>& values, const Reachable::Stocks&) {
  values.push_back(R"([{"Type":13,"Count":2},{"Type":13,"Count":5}])");
  values.push_back(R"([{"Type":13,"Count":-1}])");
  values.push_back(R"([{"Type":13,"Count":2000000000}])");
  values.push_back(R"([{"Type":13,"Count":2},{"Type":14,"Count":1000000000000},{"Type":12,"Count":2}])");
}

template <class Rule>
void AddEdges(std::vector<std::string>& values, const Reachable::EachValue<Rule>& each) {
  std::vector<std::string> elements;
  AddEdges(elements, each.rule);
  for (const std::string& element : elements) values.push_back(R"({"3":)" + element + "}");
}

void AddEdges(std::vector<std::string>& values, const Reachable::Counts&) {
  values.push_back(R"({"a":-1})");
  values.push_back(R"({"a\tb":1})");
  values.push_back(R"({"a":1000000000000000001})");
}

/// Values beyond what the field's type holds, and for a field with a rule, each side of its edges.
template <class Field, class... Rule>
std::vector<std::string> ValuesFor(const Rule&... rule) {
  std::vector<std::string> values;
  if constexpr (std::same_as<Field, bool>) {
    values = {R"("yes")", "[]"};
  } else if constexpr (std::integral<Field>) {
    using Limits = std::numeric_limits<Field>;
    values = {std::to_string(static_cast<double>(Limits::max()) * 2), "-1e20", "1000000000000", R"("many")", "0.5"};
  } else if constexpr (std::floating_point<Field>) {
    values = {"1e39", "-1e39", R"("far")"};
  } else if constexpr (std::same_as<Field, DateTime>) {
    values = {R"("not a date")", "[]"};
  } else if constexpr (std::same_as<Field, std::string>) {
    values = {"[]", "{}"};
  } else if constexpr (kIsCollection<Field>) {
    values = {"7", R"("seven")", "[[]]"};
  } else {
    values = {"7", "[[]]"};
  }
  // A number that no double holds, which the parser would take for the whole record's fault.
  values.push_back("1e999");
  if constexpr (std::is_arithmetic_v<Field>) values.push_back("-1e999");
  (AddEdges(values, rule), ...);
  return values;
}

template <class Record>
void AddTrials(std::vector<Trial>& trials, std::string_view key) {
  Record record;
  record.VisitFields([&]<class Field, class... Rule>(std::string_view name, Field&, const Rule&... rule) {
    for (std::string& value : ValuesFor<Field>(rule...)) {
      trials.push_back({std::string(key), std::string(name), std::move(value)});
    }
  });
}

std::vector<Trial> AllTrials() {
  std::vector<Trial> trials;
  AddTrials<PlayerData>(trials, SampleDataKey::playerDatakey);
  AddTrials<PlayerGD>(trials, SampleDataKey::playerGameDatakey);
  AddTrials<PlayerGOD>(trials, SampleDataKey::playerGameOtherDataKey);
  AddTrials<CFWCDatas>(trials, "CFramework_CoreDatas_ccff");
  return trials;
}

/// The members of a record as JSON texts, by name.
std::map<std::string, std::string> Members(const std::string& text) {
  std::map<std::string, std::string> members;
  const JsonValue record = JsonValue::Parse(text);
  for (const auto& [name, value] : record.AsObject()) members[name] = value.ToJson();
  return members;
}

constexpr std::string_view kDoesNotDecode = "(does not decode)";

template <class Record>
std::string DecodedField(const std::string& text, const std::string& field) {
  Record record;
  try {
    JsonHelper::PopulateObject(text, record);
  } catch (const JsonError&) {
    return std::string(kDoesNotDecode);
  }
  return Members(JsonHelper::ToJson(record)).at(field);
}

/// The field as the record's text reads, before any rule holds it: what the game must keep unless it names the field.
std::string Decoded(const std::string& key, const std::string& text, const std::string& field) {
  if (key == SampleDataKey::playerDatakey) return DecodedField<PlayerData>(text, field);
  if (key == SampleDataKey::playerGameDatakey) {
    // Reading appends the stored counts of cards to the first ones, and the record keeps each once.
    const std::string decoded = DecodedField<PlayerGD>(text, field);
    if (field == "UnLockCardCounts" && decoded != kDoesNotDecode) {
      std::vector<int> counts;
      const std::vector<int> read = *JsonHelper::DecodeJosn<std::vector<int>>(decoded);
      for (const int count : read) {
        if (std::ranges::find(counts, count) == counts.end()) counts.push_back(count);
      }
      return JsonHelper::ToJson(counts);
    }
    return decoded;
  }
  if (key == SampleDataKey::playerGameOtherDataKey) return DecodedField<PlayerGOD>(text, field);
  return DecodedField<CFWCDatas>(text, field);
}

/// The value that a line says a field was put right to, as JSON: what follows its last ": ".
std::string PutRightTo(const std::string& line) { return line.substr(line.rfind(": ") + 2); }

/// For a field that the start itself writes, what the line says it was put right to must be allowed and differ from
/// what was laid, and what the record holds now must follow from it.
void ExpectPutRightBeforeTheStartWrote(const Trial& trial, const std::string& laid, const std::string& now,
                                       const std::string& line) {
  const std::string to = PutRightTo(line);
  EXPECT_NE(to, laid) << line;
  if (trial.field == "Version") {
    // Each save of the record since counts one.
    constexpr std::int64_t kMostSavesOfAStart = 100;
    const std::int64_t from = std::stoll(to);
    EXPECT_TRUE(Reachable::kAmount.Holds(from)) << line;
    EXPECT_GE(std::stoll(now), from) << line;
    EXPECT_LE(std::stoll(now), from + kMostSavesOfAStart) << line;
  } else {
    // The quests start afresh from no state, and write their own.
    EXPECT_EQ(to, R"("")") << line;
    EXPECT_TRUE(Reachable::ObjectText::Holds(JsonValue::Parse(now).AsString())) << now;
  }
}

class StoredValueSweep : public VisitTest {
 protected:
  void Lay(const SaveFile& save) const {
    fs::remove_all(SavePath().parent_path());
    const std::string bytes = save.Encode();
    WriteAllBytes(SavePath(), bytes);
    WriteAllBytes(SavePath().string() + ".cp", bytes);
  }

  /// The records as the game holds them once it has started.
  static std::map<std::string, std::map<std::string, std::string>> Held() {
    return {{std::string(SampleDataKey::playerDatakey), Members(JsonHelper::ToJson(PlayerData::r()))},
            {std::string(SampleDataKey::playerGameDatakey), Members(JsonHelper::ToJson(PlayerGD::r()))},
            {std::string(SampleDataKey::playerGameOtherDataKey), Members(JsonHelper::ToJson(PlayerGOD::r()))},
            {"CFramework_CoreDatas_ccff", Members(JsonHelper::ToJson(CFWCDatas::r()))}};
  }
};

TEST_F(StoredValueSweep, AValueThatPlayNeverWritesCostsOnlyItsField) {
  Log::SetEcho(false);
  StartAtMap();
  PlayRound();
  Game().Step(kSettleSeconds);
  Stop();
  const SaveFile played = SaveFile::Decode(ReadAllBytes(SavePath()));
  Lay(played);
  StartAtMap();
  const auto reference = Held();
  // Some rules take their bounds from the design tables, which the game has read by now.
  const std::vector<Trial> trials = AllTrials();
  Stop();

  const char* const wanted = std::getenv("BINGO_FIELDS");
  const bool isFull = wanted && std::string_view(wanted) == "all";
  constexpr std::size_t kSampleStride = 5;
  constexpr std::size_t kRoundStride = 40;
  std::set<std::string> fields;
  int starts = 0, rounds = 0, putRight = 0, failures = 0;
  for (std::size_t index = 0; index < trials.size(); ++index) {
    const Trial& trial = trials[index];
    fields.insert(trial.key + "." + trial.field);
    if (!isFull && index % kSampleStride != 0) continue;
    SCOPED_TRACE(trial.key + " " + trial.field + " = " + trial.value);
    if (std::getenv("BINGO_FIELDS_TRACE")) std::cerr << trial.key << " " << trial.field << " = " << trial.value << "\n";
    SaveFile save = played;
    SaveFile::DataItem& item = save.entries[trial.key];
    if (!std::holds_alternative<std::string>(item.data)) item.data = std::string("{}");
    auto& text = std::get<std::string>(item.data);
    JsonValue record = JsonValue::Parse(text);
    record.Set(trial.field, JsonValue::Parse(trial.value));
    text = record.ToJson();
    Lay(save);

    const int failedBefore = ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
    try {
      StartAtMap();
    } catch (const DriverError& error) {
      ADD_FAILURE() << "the start did not reach the map: " << error.what();
      ++failures;
      continue;
    }
    ++starts;
    // Held() loads any record that the start has not.
    const auto held = Held();
    const std::vector<std::string> problems = Game().Problems();
    Game().Allow("gameData.gb");
    const std::string laid = Decoded(trial.key, text, trial.field);
    const std::string now = held.at(trial.key).at(trial.field);
    std::vector<std::string> named;
    for (const std::string& problem : problems) {
      // An element of a list is named by its place: "PowerData[2] of datakey_3".
      const bool isNamed = problem.find(trial.field + " of " + trial.key) != std::string::npos ||
                           (problem.find(trial.field + "[") != std::string::npos &&
                            problem.find("] of " + trial.key) != std::string::npos);
      if (isNamed) {
        named.push_back(problem);
      } else {
        EXPECT_THAT(problem, testing::HasSubstr("gameData.gb")) << "logged besides";
      }
    }
    // The start itself writes these: a record counts its saves, and the quests start afresh from no state.
    const bool isWrittenByTheStart = trial.field == "Version" || trial.field == "TaskInfo";
    const bool isPutRight = isWrittenByTheStart ? !named.empty() : now != laid;
    putRight += isPutRight;
    EXPECT_EQ(named.size(), isPutRight ? 1u : 0u) << "held " << now;
    if (isWrittenByTheStart && isPutRight) ExpectPutRightBeforeTheStartWrote(trial, laid, now, named.front());
    for (const auto& [key, members] : reference) {
      for (const auto& [name, value] : members) {
        if (key == trial.key && name == trial.field) continue;
        // The record counts its own saves.
        if (name == "Version") continue;
        EXPECT_EQ(held.at(key).at(name), value) << key << " " << name << " moved";
      }
    }
    // Only the quests' state is progress that a put right loses, and the player is told of it.
    Game().Step(1);
    if (trial.field == "TaskInfo" && Game().Has("ErrorTip")) {
      Dismiss("ErrorTip", "OK");
    } else {
      EXPECT_FALSE(Game().Has("ErrorTip")) << Game().Text("ErrorTip/Content/TipInfo");
    }
    // A player put right to no gems cannot pay for a round, and is offered the store instead.
    constexpr std::int64_t kMostFee = 24;
    if ((isFull || index % kRoundStride == 0) && PlayerGD::r().DiamonCount >= kMostFee) {
      PlayRound();
      ++rounds;
    }
    Game().Allow("");
    Stop();
    const int failedAfter = ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
    failures += failedAfter != failedBefore;
  }
  std::cout << "Fields " << fields.size() << ", values " << trials.size() << ", starts " << starts << ", rounds "
            << rounds << ", put right " << putRight << ", failures " << failures << '\n';
}

}  // namespace
