/*
 * Parses a sheet's JSON rows, picks the row type by the sheet's name and reports the first broken
 * rule found, or nothing. RecordChecker reads each row into its struct and then holds it to its
 * fields' rules through the Break overloads; a broken rule is thrown as a Fault, to which
 * CheckRows adds sheet and row. Once every row has passed, the BreakWhole overloads judge the
 * sheet from the numbers and texts gathered on the way. Rows must be checked in order, since some
 * rules look at the row before or at the values seen so far.
 */
#include "data/tables/table_check.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <set>

#include <fmt/format.h>

#include "core/helpers/string_helper.h"
#include "data/codec/json.h"
#include "data/tables/rows.h"

// Row 0 and an empty field mean that the fault has no such place, and are left out. A full one
// begins "sheet BoxConfig, row 2, field Level: ".
std::string TableFault::ToString() const {
  std::string place = "sheet " + sheet;
  if (row > 0) place += ", row " + std::to_string(row);
  if (!field.empty()) place += ", field " + field;
  return place + ": " + problem;
}

namespace TableRules {
namespace {

using json_detail::Record;

/// A broken rule, on its way up to the row that knows where it is.
struct Fault {
  // The path within the row: "Level", or "Rewards 2 Count" for a field of a list's second item.
  std::string field;
  std::string problem;
};

/// The numbers of a row by field name, enumerations as theirs, which rules that compare fields look up.
using Numbers = std::map<std::string, double, std::less<>>;
/// What each field of a row holds, as ValuesOf() writes it, which rules that look into other tables compare.
using Texts = std::map<std::string, std::string, std::less<>>;

/// What the rules of a field see besides the field itself.
struct Place {
  std::string_view name;
  int index = 0;  ///< Of the row, from 0.
  const Numbers& row;
  const Numbers* previous = nullptr;  ///< The row before's; null in the first row and within a list.
  std::set<std::string>& seen;        ///< What the field held in the rows before.
  const SheetLookup& lookup;
};

// Leaves bool out, so that number rules do not accept it and NumbersOf() passes it over.
template <class T>
concept Number = std::is_arithmetic_v<T> && !std::same_as<T, bool>;
template <class T>
concept Enum = std::is_enum_v<T>;
// Asking for an allocator keeps out std::array, which Read() could not grow with emplace_back.
template <class T>
concept RecordList = Record<typename T::value_type> && requires {
  typename T::allocator_type;
};

// Writes a value for messages: text in quotes, a named enumeration as its number with the name in
// brackets. Unique also remembers values in this form, so two values that are written alike count
// as repeated.
template <class T>
std::string Describe(const T& value) {
  if constexpr (std::same_as<T, std::string> || std::same_as<T, std::string_view>) {
    return '"' + std::string(value) + '"';
  } else if constexpr (NamedEnum<T>) {
    const std::string_view name = EnumName(value);
    const std::string number = std::to_string(static_cast<std::underlying_type_t<T>>(value));
    return name.empty() ? number : number + " (" + std::string(name) + ")";
  } else if constexpr (Enum<T>) {
    return std::to_string(static_cast<std::underlying_type_t<T>>(value));
  } else {
    return fmt::format("{}", value);
  }
}

// Needs a row before and a field of that name that is a number or an enumeration, for neither is
// tested here. Callers check `previous` first.
double PreviousOf(const Place& place, std::string_view name) { return place.previous->find(name)->second; }

// Each answers what is wrong, or "".

std::string Break(const AtLeast& rule, Number auto value, const Place&) {
  return value >= rule.least ? "" : fmt::format("is {}, and must be at least {}", value, rule.least);
}

std::string Break(const AtMost& rule, Number auto value, const Place&) {
  return value <= rule.most ? "" : fmt::format("is {}, and must be at most {}", value, rule.most);
}

std::string Break(NotEmpty, const auto& value, const Place&) { return value.empty() ? "is empty" : ""; }

// Whether the field is there is seen as the row is read.
std::string Break(Present, const auto&, const Place&) { return ""; }

template <class T, std::size_t Count>
std::string Break(const OneOf<T, Count>& rule, const auto& value, const Place&) {
  if (std::ranges::find(rule.values, value) != rule.values.end()) return "";
  std::vector<std::string> names;
  for (const T& allowed : rule.values) names.push_back(Describe(allowed));
  return fmt::format("is {}, and must be one of {}", Describe(value), fmt::join(names, ", "));
}

template <class E>
std::string Break(NameOf<E>, const std::string& value, const Place&) {
  return EnumFromName<E>(value) ? "" : "is " + Describe(value) + ", which names nothing of its kind";
}

// Lets an integer field stand for an enumeration, as the Level of BoxConfig does for GiftBoxType.
template <class E>
std::string Break(NameOf<E>, std::integral auto value, const Place&) {
  return EnumName(static_cast<E>(value)).empty() ? "is " + Describe(value) + ", which stands for nothing of its kind"
                                                 : "";
}

std::string Break(const Numbered& rule, std::integral auto value, const Place& place) {
  // The index counts from 0: under Numbered{1} the third row has index 2 and must hold 3.
  const int expected = rule.first + place.index;
  return value == expected ? ""
                           : fmt::format("is {}, and must be {}: the rows count from {} with no gap, in order", value,
                                         expected, rule.first);
}

std::string Break(Unique, const auto& value, const Place& place) {
  // The test also records the value, so it may run only once for each row; a second run would find
  // the row's own value.
  return place.seen.insert(Describe(value)).second ? "" : "is " + Describe(value) + ", as in a row before";
}

std::string Break(Rises, Number auto value, const Place& place) {
  // The first row has nothing to rise from and passes with any value. An equal value breaks this
  // rule, but not NeverFalls.
  if (!place.previous || value > PreviousOf(place, place.name)) return "";
  return fmt::format("is {}, and must be more than the row before's {}", value, PreviousOf(place, place.name));
}

std::string Break(NeverFalls, Number auto value, const Place& place) {
  if (!place.previous || value >= PreviousOf(place, place.name)) return "";
  return fmt::format("is {}, and must not be less than the row before's {}", value, PreviousOf(place, place.name));
}

std::string Break(const FollowsOn& rule, Number auto value, const Place& place) {
  // If the row before ends its band at LevelMax 10, this row's LevelMin must be 11. That leaves
  // neither gap nor overlap between bands.
  const double expected = place.previous ? PreviousOf(place, rule.previous) + 1 : rule.first;
  if (value == expected) return "";
  return place.previous
             ? fmt::format("is {}, and must be {}, one more than the row before's {}", value, expected, rule.previous)
             : fmt::format("is {}, and must be {} in the first row", value, expected);
}

std::string Break(const NotBelow& rule, Number auto value, const Place& place) {
  // The other field must be a number or an enumeration of the same row, as the result of the
  // search is used untested.
  const double other = place.row.find(rule.other)->second;
  return value >= other ? ""
                        : fmt::format("is {}, and must not be less than {}, which is {}", value, rule.other, other);
}

std::string Break(const In& rule, const std::string& value, const Place& place) {
  // Without a lookup, or when it has no values to give, there is nothing to compare with and the
  // rule passes. An empty set is an answer, though, and fails every value.
  const auto values = place.lookup ? place.lookup(rule.table, rule.sheet, rule.field) : std::nullopt;
  if (!values || values->contains(value)) return "";
  return fmt::format("is {}, which no {} of the sheet {} of {} is", Describe(value), rule.field, rule.sheet,
                     rule.table);
}

bool IsWholeNumber(std::string_view text) {
  // from_chars takes no leading space or plus sign, and the end must be reached, so "", " 5" and
  // "12a" all fail. A number too large for the type comes back as an error.
  long long number = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size() && number >= 0 && number <= kMostGain.most;
}

std::string Break(CostAndReward, const std::vector<std::string>& entries, const Place&) {
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const std::string_view entry = entries[i];
    // Splits at the first bar. In "1|2|3" the second part is "2|3", which is no whole number, so
    // an extra bar fails too.
    const std::size_t bar = entry.find('|');
    if (bar == entry.npos || !IsWholeNumber(entry.substr(0, bar)) || !IsWholeNumber(entry.substr(bar + 1))) {
      return fmt::format("entry {} is {}, and must be a cost and a reward of at most {}, such as \"100|150\"", i + 1,
                         Describe(entries[i]), kMostGain.most);
    }
  }
  return "";
}

// The rules of the sheet as a whole hold nothing against a row alone.
template <class T, std::size_t Count>
std::string Break(const EachOf<T, Count>&, const auto&, const Place&) {
  return "";
}
std::string Break(const ReachesTo&, Number auto, const Place&) { return ""; }
std::string Break(const CountOfOthers&, Number auto, const Place&) { return ""; }
std::string Break(const Covers&, const std::string&, const Place&) { return ""; }

/// What the rules of the sheet as a whole see: every row's numbers and texts, in order.
struct Whole {
  std::string_view name;  ///< Of the field.
  const std::vector<Numbers>& numbers;
  const std::vector<Texts>& texts;
  const SheetLookup& lookup;
};

/// A rule of the whole sheet broken: in a row from 1, or 0 for the sheet.
struct WholeFault {
  int row = 0;
  std::string problem;
};
using WholeBreak = std::optional<WholeFault>;

// Gives all numbers one type to be compared in. A double holds each 32-bit integer exactly, so
// testing such values for equality is sound.
template <class T>
double NumberOf(T value) {
  if constexpr (Enum<T>) {
    return static_cast<double>(static_cast<std::underlying_type_t<T>>(value));
  } else {
    return static_cast<double>(value);
  }
}

// Takes the rules that concern single rows, so that CheckWhole() can ask every rule alike. The
// overloads below are a closer match for their own rules and are chosen over this one.
template <class Rule>
WholeBreak BreakWhole(const Rule&, const Whole&) {
  return std::nullopt;
}

template <class T, std::size_t Count>
WholeBreak BreakWhole(const EachOf<T, Count>& rule, const Whole& whole) {
  // Looks for each required value in turn; the rows may hold them in any order and more than once.
  for (const T& value : rule.values) {
    const auto holds = [&](const Numbers& row) { return row.find(whole.name)->second == NumberOf(value); };
    if (std::ranges::none_of(whole.numbers, holds)) {
      return WholeFault{0, fmt::format("holds {} in no row, and the game looks it up", Describe(value))};
    }
  }
  return std::nullopt;
}

WholeBreak BreakWhole(const ReachesTo& rule, const Whole& whole) {
  // Needs at least one row, which CheckAsOneOf() ensures by turning an empty list away. Looking at
  // the last row is enough for LevelMax, because FollowsOn and NotBelow already make the bands
  // rise.
  const double last = whole.numbers.back().find(whole.name)->second;
  if (last >= rule.least) return std::nullopt;
  return WholeFault{
      static_cast<int>(whole.numbers.size()),
      fmt::format("is {}, and must be at least {} in the last row, as far as the game may look", last, rule.least)};
}

WholeBreak BreakWhole(const CountOfOthers& rule, const Whole& whole) {
  const auto of = [](const Numbers& row, std::string_view field) { return row.find(field)->second; };
  // Each row of the counting kind must hold the number of rows in its group that are of another
  // kind. With five daily quests, one of them CompleteAll, `others` is 4 and that quest's
  // targetCount must be 4.
  for (std::size_t index = 0; index < whole.numbers.size(); ++index) {
    const Numbers& row = whole.numbers[index];
    if (of(row, rule.kind) != rule.value) continue;
    const auto isOther = [&](const Numbers& other) {
      return of(other, rule.kind) != rule.value && of(other, rule.group) == of(row, rule.group);
    };
    const auto others = static_cast<double>(std::ranges::count_if(whole.numbers, isOther));
    if (of(row, whole.name) == others) continue;
    return WholeFault{
        static_cast<int>(index) + 1,
        fmt::format("is {}, and must be {}: the number of the other rows of its {}, which the game counts",
                    of(row, whole.name), others, rule.group)};
  }
  // The pass above skips a group that has no counting row, so this one asks, for the group of
  // every row, whether such a row exists.
  for (const Numbers& row : whole.numbers) {
    const auto counts = [&](const Numbers& other) {
      return of(other, rule.kind) == rule.value && of(other, rule.group) == of(row, rule.group);
    };
    if (std::ranges::none_of(whole.numbers, counts)) {
      return WholeFault{0, fmt::format("has no row whose {} is {} in the {} {}, which counts the others", rule.kind,
                                       rule.value, rule.group, of(row, rule.group))};
    }
  }
  return std::nullopt;
}

WholeBreak BreakWhole(const Covers& rule, const Whole& whole) {
  // The reverse of In: there a value must be known to the other sheet, here each value of the
  // other sheet must turn up in this one. Without an answer from the lookup the rule passes.
  const auto named = whole.lookup ? whole.lookup(rule.table, rule.sheet, rule.field) : std::nullopt;
  if (!named) return std::nullopt;
  for (const std::string& value : *named) {
    const auto holds = [&](const Texts& row) { return row.find(whole.name)->second == value; };
    if (std::ranges::none_of(whole.texts, holds)) {
      return WholeFault{0, fmt::format("holds {} in no row, and the {} of the sheet {} of {} names it", Describe(value),
                                       rule.field, rule.sheet, rule.table)};
    }
  }
  return std::nullopt;
}

// Runs ahead of a field's own rules, so an enumeration number without a name is a fault even in a
// field that lists no rules, such as taskType.
template <class T>
std::string AnyValueOf(const T& value) {
  if constexpr (NamedEnum<T>) {
    return EnumName(value).empty() ? "is " + Describe(value) + ", which stands for nothing" : "";
  }
  return "";
}

/// Checks a row sheet of records of one kind. Uniqueness reaches over all its rows.
class RecordChecker {
 public:
  explicit RecordChecker(const SheetLookup& lookup) : lookup_(lookup) {}

  /// Reads `record` from its JSON object, field by field, so that a fault can name its field.
  template <Record R>
  static void Read(const JsonValue& json, R& record, const std::string& prefix) {
    if (!json.IsObject()) throw Fault{prefix, "is " + json.ToJson() + ", and must be an object"};
    const JsonValue::Object& members = json.AsObject();
    // Gathers all field names in lower case, those missing from the JSON included, for the search
    // for unknown members at the end.
    std::set<std::string> names;
    record.VisitFields([&](std::string_view name, auto& field, const auto&... rules) {
      names.insert(StringHelper::ToLower(name));
      const JsonValue* member = json_detail::FindMember(members, name);
      if (!member) {
        // Only here can a missing field be told from one that holds its default. Without Present
        // the default stays and is judged by the field's rules: a level without Name fails later
        // as empty.
        if ((std::same_as<std::remove_cvref_t<decltype(rules)>, Present> || ...)) {
          throw Fault{prefix + std::string(name), "is missing, and every row must name it"};
        }
        return;
      }
      using T = std::remove_cvref_t<decltype(field)>;
      try {
        if constexpr (RecordList<T>) {
          for (std::size_t i = 0; i < member->AsArray().size(); ++i) {
            // The item is read in place at the end of the list, with a longer prefix, so a fault
            // inside it names the item as well.
            Read(member->AsArray()[i], field.emplace_back(), ItemPrefix(prefix, name, i));
          }
        } else {
          json_detail::Decode(*member, field);
        }
      } catch (const JsonError& error) {
        // Adds the field's name to an error of the JSON code. A Fault from a nested Read() is
        // another type and passes by with its own, longer path.
        throw Fault{prefix + std::string(name), error.what()};
      }
    });
    // Must follow the visit, since `names` is complete only then. It catches a misspelt column,
    // which would otherwise leave its field at the default unnoticed.
    for (const auto& [key, value] : members) {
      if (!names.contains(StringHelper::ToLower(key))) throw Fault{prefix + key, "is no field of this sheet"};
    }
  }

  // Takes a record that is not const because VisitFields() is not. Texts, lists and bools get no
  // entry, so rules that search these numbers may name only numbers and enumerations.
  template <Record R>
  static Numbers NumbersOf(R& record) {
    Numbers numbers;
    record.VisitFields([&](std::string_view name, const auto& field, const auto&...) {
      using T = std::remove_cvref_t<decltype(field)>;
      if constexpr (Number<T> || Enum<T>) numbers.emplace(name, NumberOf(field));
    });
    return numbers;
  }

  template <Record R>
  static Texts TextsOf(R& record) {
    Texts texts;
    record.VisitFields([&](std::string_view name, const auto& field, const auto&...) {
      using T = std::remove_cvref_t<decltype(field)>;
      if constexpr (std::same_as<T, std::string>) {
        texts.emplace(name, field);
      } else if constexpr (Number<T> || Enum<T>) {
        texts.emplace(name, fmt::format("{}", NumberOf(field)));
      }
    });
    return texts;
  }

  /// Holds the rows, all of which keep their own rules, to the rules of the sheet as a whole.
  template <Record R>
  std::optional<TableFault> CheckWhole(std::string_view sheet, const std::vector<Numbers>& numbers,
                                       const std::vector<Texts>& texts) const {
    // A visit cannot be broken off, so the first fault is kept and those of later fields are
    // dropped.
    std::optional<TableFault> fault;
    // The default row only gives access to the names and rules; its values are not looked at.
    R{}.VisitFields([&](std::string_view name, const auto&, const auto&... rules) {
      [[maybe_unused]] const Whole whole{.name = name, .numbers = numbers, .texts = texts, .lookup = lookup_};
      // The fold below asks the rules in the order they are listed and asks no more once one is
      // broken.
      WholeBreak broken;
      ((broken = broken ? broken : BreakWhole(rules, whole)), ...);
      if (broken && !fault) {
        fault = TableFault{
            .sheet = std::string(sheet), .row = broken->row, .field = std::string(name), .problem = broken->problem};
      }
    });
    return fault;
  }

  /// Holds `record`, the row of `index`, to its rules.
  template <Record R>
  void Check(R& record, int index, const Numbers* previous, const std::string& prefix) {
    // Taken before the visit, so that a rule can compare with any field of the row, wherever it is
    // listed.
    const Numbers numbers = NumbersOf(record);
    record.VisitFields([&](std::string_view name, const auto& field, const auto&... rules) {
      const std::string path = prefix + std::string(name);
      // `seen_` is kept by path and lives as long as the checker, which is how Unique reaches over
      // the rows.
      [[maybe_unused]] const Place place{
          .name = name, .index = index, .row = numbers, .previous = previous, .seen = seen_[path], .lookup = lookup_};
      // The first problem stands: later rules are not run, so each may count on those listed
      // before it.
      std::string problem = AnyValueOf(field);
      ((problem = problem.empty() ? Break(rules, field, place) : problem), ...);
      if (!problem.empty()) throw Fault{path, problem};
      if constexpr (RecordList<std::remove_cvref_t<decltype(field)>>) {
        for (std::size_t i = 0; i < field.size(); ++i) {
          // A copy, because the field is const here and VisitFields() needs an object that is not.
          auto element = field[i];
          // Each item gets a checker of its own and counts as a first row. Rules about earlier
          // rows therefore do not link the items of a list.
          RecordChecker(lookup_).Check(element, 0, nullptr, ItemPrefix(prefix, name, i));
        }
      }
    });
  }

 private:
  static std::string ItemPrefix(const std::string& prefix, std::string_view name, std::size_t index) {
    // Items count from 1, so index 1 of "Rewards" gives "Rewards 2 ". The space at the end parts
    // it from the field name that follows.
    return fmt::format("{}{} {} ", prefix, name, index + 1);
  }

  // Only a reference, so the lookup must outlive the checker.
  const SheetLookup& lookup_;
  std::map<std::string, std::set<std::string>> seen_;
};

template <class Row>
std::optional<TableFault> CheckRows(std::string_view sheet, const JsonValue::Array& rows, const SheetLookup& lookup) {
  // One checker serves all rows, since it carries the values seen so far.
  RecordChecker checker(lookup);
  std::vector<Numbers> numbers;
  std::vector<Texts> texts;
  for (int index = 0; index < std::ssize(rows); ++index) {
    try {
      Row row{};
      RecordChecker::Read(rows[index], row, "");
      // The pointer into `numbers` is used during this call only, so the push_back below may move
      // the elements.
      checker.Check(row, index, numbers.empty() ? nullptr : &numbers.back(), "");
      // Added only after the row has passed, so that during the check the last entry is still the
      // row before.
      numbers.push_back(RecordChecker::NumbersOf(row));
      texts.push_back(RecordChecker::TextsOf(row));
    } catch (const Fault& fault) {
      return TableFault{.sheet = std::string(sheet), .row = index + 1, .field = fault.field, .problem = fault.problem};
    }
  }
  // Reached only when no row is at fault, so a broken row hides any fault of the sheet as a whole.
  return checker.CheckWhole<Row>(sheet, numbers, texts);
}

template <class... Rows>
std::optional<TableFault> CheckAsOneOf(std::string_view sheet, std::string_view text, const SheetLookup& lookup) {
  using Checker = std::optional<TableFault> (*)(std::string_view, const JsonValue::Array&, const SheetLookup&);
  constexpr std::array<std::pair<std::string_view, Checker>, sizeof...(Rows)> kSheets{
      std::pair{Rows::kSheet, &CheckRows<Rows>}...};
  const auto known = std::ranges::find(kSheets, sheet, &std::pair<std::string_view, Checker>::first);
  // A sheet that is none of `Rows` is not even parsed and counts as having no fault.
  if (known == kSheets.end()) return std::nullopt;
  const auto whole = [&](std::string problem) { return TableFault{.sheet = std::string(sheet), .problem = problem}; };
  try {
    const JsonValue rows = JsonValue::Parse(text);
    if (!rows.IsArray()) return whole("is not a list of rows");
    if (rows.AsArray().empty()) return whole("has no rows");
    return known->second(sheet, rows.AsArray(), lookup);
  } catch (const JsonError& error) {
    TableFault fault = whole(error.what());
    // An error that knows its offset can be placed in a row, though the text may not parse:
    // RowAt() only counts brackets.
    if (error.offset) fault.row = RowAt(text, *error.offset);
    return fault;
  }
}

}  // namespace

// A row type must be listed here for its sheet to be checked. SmallLevelConfig and
// MultiLanguageMap are not, so sheets of those names pass unread.
std::optional<TableFault> CheckSheet(std::string_view sheet, std::string_view rows, const SheetLookup& lookup) {
  return CheckAsOneOf<GameLevelConfig, PlayerLevelConfig, GameVipConfig, GameTaskConfig, BoxConfig, IdleFarmLand,
                      GameRuleConfig>(sheet, rows, lookup);
}

// Scans the text up to `offset` and counts the objects begun directly within the outer list. For
// [{"a":1},{"a":x}] and the offset of x, two have begun, so the row is 2.
int RowAt(std::string_view rows, std::size_t offset) {
  int row = 0;
  int depth = 0;
  bool isInText = false;
  for (std::size_t at = 0; at < std::min(offset, rows.size()); ++at) {
    const char next = rows[at];
    if (isInText) {
      // Steps over the escaped character, so that \" does not end the text. Brackets within a text
      // must not change the depth.
      if (next == '\\') ++at;
      isInText = next != '"';
    } else if (next == '"') {
      isInText = true;
    } else if (next == '[' || next == '{') {
      // Depth 1 is the list and depth 2 a row. The items of a row's own list, such as Rewards, lie
      // deeper and are not counted.
      if (++depth == 2 && next == '{') ++row;
    } else if (next == ']' || next == '}') {
      --depth;
    }
  }
  // An offset ahead of the first row is still put down to row 1, since 0 would stand for the whole
  // sheet.
  return std::max(row, 1);
}

std::optional<std::set<std::string>> ValuesOf(std::string_view rows, std::string_view field) {
  try {
    std::set<std::string> values;
    const JsonValue sheet = JsonValue::Parse(rows);
    for (const JsonValue& row : sheet.AsArray()) {
      const JsonValue* value = row.IsObject() ? json_detail::FindMember(row.AsObject(), field) : nullptr;
      // Text goes in without quotes and anything else as its JSON, so the number 3 becomes "3".
      // Rows that are no object or lack the field add nothing.
      if (value) values.insert(value->IsString() ? value->AsString() : value->ToJson());
    }
    return values;
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

}  // namespace TableRules
