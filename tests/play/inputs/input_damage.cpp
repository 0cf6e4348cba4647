/*
 * Turns one sound input into a list of damaged variants, chosen by the kind of its reader. CasesOf
 * picks the builder, and each builder takes the input apart, damages one piece at a time and puts
 * the rest back unchanged. The builders share helpers that work on JSON members, so most formats
 * get the same kinds of damage. File cases hold a function that makes the bytes when it is called,
 * while settings and plug-in answers are made at once as a word.
 */
#include "play/inputs/input_damage.h"

#include <regex>

#include "core/helpers/string_helper.h"
#include "core/json/json_value.h"
#include "data/codec/byte_reader.h"
#include "data/store/save_file.h"
#include "play/safety/damage.h"

namespace Inputs {

namespace {

// The brackets balance, so as JSON this is well formed and unusual only in its depth.
std::string Deep() { return std::string(kDeep, '[') + std::string(kDeep, ']'); }
std::string LongText() { return '"' + std::string(kLongText, 'a') + '"'; }

// Ten times the reader's own bound, or ten times kUnboundedTrial for a reader that states none.
std::int64_t Trial(const Reader& reader) { return 10 * reader.sizeBound.value_or(kUnboundedTrial); }

// Only ever lengthens: bytes that already reach `size` come back as they are.
std::string Padded(std::string bytes, std::int64_t size, char filler) {
  if (std::ssize(bytes) < size) bytes.resize(static_cast<std::size_t>(size), filler);
  return bytes;
}

/// The sound file, made ten times as long as its reader allows by `filler`, which for a JSON text is white space that
/// leaves it whole. Beyond some hundreds of megabytes, zero bytes that take no room on the disk make it that long.
Case Oversized(const Reader& reader, const std::string& sound, char filler) {
  // A reader without a bound comes to exactly this size, which is not above it, so its case is
  // still written out in full.
  constexpr std::int64_t kMostWritten = 10 * kUnboundedTrial;
  if (Trial(reader) > kMostWritten) {
    // The bytes stay those of the sound file, and `size` carries the length it is to be given.
    return {.name = "oversized", .damage = Damage::Size, .bytes = [sound] { return sound; }, .size = Trial(reader)};
  }
  return {.name = "oversized", .damage = Damage::Size, .bytes = [=] { return Padded(sound, Trial(reader), filler); }};
}

/// A JSON value of another type than `value`'s.
std::string WrongType(const JsonValue& value) {
  // Each answer is valid JSON, so a reader gets past the parsing and meets the wrong type itself.
  // Null counts as mistyped when it becomes a list; numbers and booleans become a string.
  if (value.IsString()) return "7";
  if (value.IsArray()) return "{}";
  if (value.IsObject()) return "[]";
  if (value.IsNull()) return "[]";
  return R"("seven")";
}

/// The object's text with one member's value replaced by raw JSON text, or left out for none.
std::string WithMember(const JsonValue& object, const std::string& name, const std::optional<std::string>& raw) {
  // Writes the object anew, member by member. With {"a":1,"b":2} and the name b, the raw text []
  // gives {"a":1,"b":[]}, and no raw text gives {"a":1}.
  std::string text = "{";
  for (const auto& [member, value] : object.AsObject()) {
    if (member == name && !raw) continue;
    // Looks at the text written so far, not at the member's position, so no stray comma appears
    // when the first member is the one left out.
    if (text.size() > 1) text += ',';
    // The raw text goes in unquoted and unescaped, so it must be JSON already. It is present here,
    // because a match without it was skipped above.
    text += JsonValue(member).ToJson() + ':' + (member == name ? *raw : value.ToJson());
  }
  return text + '}';
}

/// A change to the value of each member of an object: each case's name, its damage, and the member's new text.
struct MemberDamage {
  std::string name;
  Damage damage;
  std::string member;
  std::optional<std::string> raw;
};

// Gives three cases for each member and a fourth, the long text, for strings: {"id":5,"name":"x"}
// makes seven. Anything but an object gives none, which lets callers pass any value.
std::vector<MemberDamage> MemberDamages(const JsonValue& object) {
  std::vector<MemberDamage> damages;
  if (!object.IsObject()) return damages;
  for (const auto& [member, value] : object.AsObject()) {
    damages.push_back({"nested " + member, Damage::Nesting, member, Deep()});
    if (value.IsString()) damages.push_back({"long " + member, Damage::Text, member, LongText()});
    damages.push_back({"mistyped " + member, Damage::Type, member, WrongType(value)});
    damages.push_back({"without " + member, Damage::Missing, member, std::nullopt});
  }
  return damages;
}

/// The first object of a document: itself, or the first element of a list of them.
std::string WithFirstObject(const JsonValue& document, const std::function<std::string(const JsonValue&)>& change) {
  if (document.IsObject()) return change(document);
  std::string text = "[";
  for (std::size_t index = 0; index < document.AsArray().size(); ++index) {
    const JsonValue& element = document.AsArray()[index];
    // Only the first element goes through `change`; the others are written back, so the document
    // keeps its length.
    text += (index ? "," : "") + (index == 0 ? change(element) : element.ToJson());
  }
  return text + ']';
}

void AddJson(std::vector<Case>& cases, const Reader& reader, const std::string& sound) {
  cases.push_back({"nested whole", Damage::Nesting, [] { return Deep(); }});
  cases.push_back(Oversized(reader, sound, ' '));
  const JsonValue document = JsonValue::Parse(sound);
  // Has to choose the same object that WithFirstObject will change, or the member names would
  // belong to another one. An empty list stands for itself and gives no member cases.
  const JsonValue& first = document.IsArray() && !document.AsArray().empty() ? document.AsArray().front() : document;
  for (MemberDamage& change : MemberDamages(first)) {
    cases.push_back({.name = change.name,
                     .damage = change.damage,
                     .bytes =
                         [=] {
                           return WithFirstObject(document, [&](const JsonValue& object) {
                             return WithMember(object, change.member, change.raw);
                           });
                         },
                     .field = change.member});
  }
}

/// Records of the save are JSON objects in text; each of their fields is damaged in turn, and each record is taken out.
void AddSave(std::vector<Case>& cases, const Reader& reader, const std::string& sound) {
  const SaveFile save = SaveFile::Decode(sound);
  cases.push_back({"nested whole", Damage::Nesting, [] { return Deep(); }});
  cases.push_back(Oversized(reader, sound, '\0'));
  for (const auto& [key, item] : save.entries) {
    // Each entry of the save is left out once, whatever type it has; damage to fields follows only
    // for text records.
    cases.push_back({"without " + key, Damage::Missing, [save, key] {
                       SaveFile damaged = save;
                       damaged.entries.erase(key);
                       return damaged.Encode();
                     }});
    const auto* text = std::get_if<std::string>(&item.data);
    // Entries that hold other types, or text that is not an object, have no fields to damage.
    if (!text || !text->starts_with('{')) continue;
    for (MemberDamage& change : MemberDamages(JsonValue::Parse(*text))) {
      // A single field left out is not tried for the save; there, missing means the whole record.
      if (change.damage == Damage::Missing) continue;
      Case damaged{key + " " + change.name, change.damage, [save, key, change] {
                     SaveFile changed = save;
                     auto& record = std::get<std::string>(changed.entries.at(key).data);
                     // Works on the copy of the save, so the cases do not affect one another. The
                     // record is parsed again here and put back as text before the save is
                     // encoded.
                     record = WithMember(JsonValue::Parse(record), change.member, change.raw);
                     return changed.Encode();
                   }};
      // Set for field damage alone. The cases above, which damage the file as a whole or drop an
      // entry, leave it, `record` and `field` at their defaults.
      damaged.isInBothCopies = true;
      damaged.record = key;
      damaged.field = change.member;
      cases.push_back(std::move(damaged));
    }
  }
}

/// The table's file made anew, with one sheet's text changed.
std::string WithSheet(const std::string& file, const std::string& sheet, const std::string& text) {
  // ChangeSheet returns a function from file to file, which is applied at once. The callback
  // ignores the sheet's old text, and the result is dereferenced, so `sheet` must be one that the
  // file has.
  return *ChangeSheet(sheet, [&](const std::string&) { return text; })(file);
}

void AddTable(std::vector<Case>& cases, const Reader& reader, const std::string& sound) {
  cases.push_back(Oversized(reader, sound, ' '));
  // The file starts with a byte that counts the sheets, followed by a name and the sheet's bytes
  // for each of them.
  ByteReader sheets(sound);
  for (int count = sheets.ReadByte(); count > 0; --count) {
    const std::string sheet = sheets.ReadString();
    // Both reads come before the `continue` below, so a sheet with no rows is still consumed and
    // the next name is read from the right place.
    const JsonValue rows = JsonValue::Parse(sheets.ReadBytes());
    cases.push_back({sheet + " nested", Damage::Nesting, [=] { return WithSheet(sound, sheet, Deep()); }});
    if (!rows.IsArray() || rows.AsArray().empty()) continue;
    for (MemberDamage& change : MemberDamages(rows.AsArray().front())) {
      // Only the first row is damaged; the rows after it are written back, and the other sheets
      // keep their text.
      cases.push_back({sheet + " row 1 " + change.name, change.damage, [=] {
                         return WithSheet(sound, sheet, WithFirstObject(rows, [&](const JsonValue& row) {
                                            return WithMember(row, change.member, change.raw);
                                          }));
                       }});
    }
  }
}

/// Each attribute of the layout's first element: a megabyte long, of another type, or gone.
void AddLayout(std::vector<Case>& cases, const Reader& reader, const std::string& sound) {
  cases.push_back({"nested", Damage::Nesting, [] {
                     std::string xml;
                     // Builds kDeep elements inside one another, all of them closed, so the depth
                     // is the only thing wrong.
                     for (std::size_t level = 0; level < kDeep; ++level) xml += "<node>";
                     for (std::size_t level = 0; level < kDeep; ++level) xml += "</node>";
                     return xml;
                   }});
  cases.push_back(Oversized(reader, sound, ' '));
  // The first element ends at the first `>`, so the attributes of later elements are not matched.
  const std::size_t end = sound.find('>');
  // Kept as a named string, because the regex iterators below point into it.
  const std::string head = sound.substr(0, end);
  static const std::regex kAttribute(R"re((\w+)="([^"]*)")re");
  for (std::sregex_iterator match(head.begin(), head.end(), kAttribute), last; match != last; ++match) {
    const std::string whole = (*match)[0];
    const std::string name = (*match)[1];
    // Sizes such as "300 400" count as numbers and are mistyped as "seven". Other values, an empty
    // one included, are mistyped as "7 7 7".
    const bool isNumber = std::regex_match((*match)[2].str(), std::regex(R"([-0-9. ]+)"));
    // Swaps the attribute's whole text, name and quotes included, so an empty replacement removes
    // it.
    const auto replaced = [sound, whole](const std::string& by) { return StringHelper::Replace(sound, whole, by); };
    cases.push_back(
        {"long " + name, Damage::Text, [=] { return replaced(name + "=\"" + std::string(kLongText, 'a') + '"'); }});
    cases.push_back(
        {"mistyped " + name, Damage::Type, [=] { return replaced(name + (isNumber ? "=\"seven\"" : "=\"7 7 7\"")); }});
    cases.push_back({"without " + name, Damage::Missing, [=] { return replaced(""); }});
  }
}

/// Lines of words: the first line's words, each a megabyte long, of another type, and the first line gone.
void AddLines(std::vector<Case>& cases, const Reader& reader, const std::string& sound) {
  cases.push_back({"nested", Damage::Nesting, [=] { return std::string(kDeep, '[') + '\n' + sound; }});
  cases.push_back(Oversized(reader, sound, '\n'));
  // Without a line break `find` gives npos, and the minimum then makes the whole text the first
  // line.
  const std::size_t lineEnd = std::min(sound.find('\n'), sound.size());
  const std::vector<std::string> words = StringHelper::Split(sound.substr(0, lineEnd), ' ');
  // Joins the first line again with one word exchanged. The rest is appended from the line break
  // on, so the later lines stay as they were.
  const auto withWord = [=](std::size_t index, const std::string& word) {
    std::string line;
    for (std::size_t at = 0; at < words.size(); ++at) line += (at ? " " : "") + (at == index ? word : words[at]);
    return line + sound.substr(lineEnd);
  };
  for (std::size_t index = 0; index < words.size(); ++index) {
    const bool isNumber = !words[index].empty() && words[index].find_first_not_of("-0123456789.") == std::string::npos;
    const std::string at = "word " + std::to_string(index + 1);
    // Numbers get no long case. For a first line of "cherry 12", word 1 is tried long and as -7,
    // and word 2 only as seven.
    if (!isNumber)
      cases.push_back({"long " + at, Damage::Text, [=] { return withWord(index, std::string(kLongText, 'a')); }});
    cases.push_back({"mistyped " + at, Damage::Type, [=] { return withWord(index, isNumber ? "seven" : "-7"); }});
  }
  cases.push_back(
      {"without line 1", Damage::Missing, [=] { return sound.substr(std::min(lineEnd + 1, sound.size())); }});
}

// The contents are not taken apart, so there are no cases for single fields: only brackets in
// place of the file, the oversized file, and no file.
void AddBinary(std::vector<Case>& cases, const Reader& reader, const std::string& sound) {
  cases.push_back({"nested", Damage::Nesting, [] { return std::string(kDeep, '['); }});
  cases.push_back(Oversized(reader, sound, '\0'));
  // No value is not the same as an empty file, which would be an empty string.
  cases.push_back({"missing", Damage::Missing, [] { return std::nullopt; }});
}

/// Each setting of the shipped file, on the command line. An argument may not be longer than the system allows.
void AddSettings(std::vector<Case>& cases, const Reader& reader, const std::string& sound) {
  constexpr std::size_t kMostArgumentBytes = 128 << 10;
  // Leaves 64 bytes of the 131072 for the setting's name, the equals sign and the closing zero,
  // which share the argument with the value. That makes 131008 bytes for the value.
  const std::size_t longest = kMostArgumentBytes - 64;
  const JsonValue settings = JsonValue::Parse(sound);
  for (const auto& [name, value] : settings.AsObject()) {
    const auto add = [&](std::string what, Damage damage, std::string word) {
      cases.push_back({.name = what + " " + name, .damage = damage, .word = name + "=" + std::move(word)});
    };
    add("nested", Damage::Nesting, std::string(std::min(kDeep, longest), '['));
    // The trial size is cut to what fits one argument, so for a large bound this stays below ten
    // times the bound.
    add("oversized", Damage::Size, std::string(std::min<std::size_t>(Trial(reader), longest), 'a'));
    add("long", Damage::Text, std::string(std::min(kLongText, longest), 'a'));
    add("mistyped", Damage::Type, WrongType(value));
  }
}

/// A plug-in's answer, whose data is itself a JSON text; the sound answer names a product that the game does not sell.
void AddPlugin(std::vector<Case>& cases, const Reader& reader, const std::string& sound) {
  const auto add = [&](std::string name, Damage damage, std::string answer) {
    cases.push_back({.name = std::move(name), .damage = damage, .word = std::move(answer)});
  };
  add("nested whole", Damage::Nesting, Deep());
  // Trailing spaces leave the answer valid JSON. The length is held to kLongText even if the
  // reader's trial size is greater.
  add("oversized", Damage::Size, Padded(sound, std::min<std::int64_t>(Trial(reader), kLongText), ' '));
  const JsonValue answer = JsonValue::Parse(sound);
  for (const MemberDamage& change : MemberDamages(answer))
    add(change.name, change.damage, WithMember(answer, change.member, change.raw));
  // Takes the answer's last member as the data and parses its string, so the sound answer must end
  // with `data`.
  const JsonValue data = JsonValue::Parse(answer.AsObject().back().second.AsString());
  for (const MemberDamage& change : MemberDamages(data)) {
    // Nesting is tried once for the data as a whole, after the loop, instead of once for each
    // member.
    if (change.damage == Damage::Nesting) continue;
    add("data " + change.name, change.damage,
        WithMember(answer, "data", JsonValue(WithMember(data, change.member, change.raw)).ToJson()));
  }
  add("data nested", Damage::Nesting, WithMember(answer, "data", JsonValue(Deep()).ToJson()));
}

}  // namespace

std::string_view NameOf(Damage damage) {
  constexpr std::string_view kNames[] = {"nesting", "size", "text", "type", "missing"};
  // Indexed by the enumerator's number, so the names must keep the order of Damage, and a new kind
  // needs a name here.
  return kNames[static_cast<int>(damage)];
}

// Kinds with the same form share a builder. `sound` must be valid for its kind, because the
// builders parse it without handling a failure; for Outside it is not read and the list is empty.
std::vector<Case> CasesOf(const Reader& reader, const std::string& sound) {
  std::vector<Case> cases;
  switch (reader.kind) {
    case Kind::Json:
    case Kind::Answer:
      AddJson(cases, reader, sound);
      break;
    case Kind::Save:
      AddSave(cases, reader, sound);
      break;
    case Kind::Table:
      AddTable(cases, reader, sound);
      break;
    case Kind::Layout:
      AddLayout(cases, reader, sound);
      break;
    case Kind::Lines:
      AddLines(cases, reader, sound);
      break;
    case Kind::Binary:
      AddBinary(cases, reader, sound);
      break;
    case Kind::Setting:
      AddSettings(cases, reader, sound);
      break;
    case Kind::Plugin:
      AddPlugin(cases, reader, sound);
      break;
    case Kind::Outside:
      break;
  }
  return cases;
}

}  // namespace Inputs
