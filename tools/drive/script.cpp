/*
 * Carries out one line of the command language on a Driver and answers with a line of JSON.
 * RunCommand wraps the line in a Call, looks its first word up in kCommands, and the function
 * found there takes its arguments from the same Words and adds its results to the same answer.
 * Each command must use up its words, because what is left over counts as an error. Failures
 * travel as exceptions to RunCommand, which drops the half-filled answer and sends a failure
 * instead.
 */
#include "drive/script.h"

#include <cmath>
#include <map>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "drive/driver.h"
#include "drive/words.h"

namespace {

using Json = nlohmann::ordered_json;

/// One command in progress.
struct Call {
  Vec2 NextPoint() {
    // Read in a statement of its own, because the order in which function arguments are evaluated
    // is not fixed, and x and y could change places.
    const double x = words.NextNumber();
    return Vec2(x, words.NextNumber());
  }

  /// The rest of the line, which must not be empty.
  std::string RestText() {
    if (words.AtEnd()) throw DriverError("An argument is missing");
    return words.Rest();
  }

  // Returns by value, so a map written in place as the argument may vanish after the call.
  // RunCommand uses it for the command names too.
  template <class Value>
  Value NextOf(const std::map<std::string, Value>& choices) {
    const std::string word = words.Next();
    const auto found = choices.find(word);
    if (found == choices.end()) throw DriverError(fmt::format("Unknown word \"{}\"", word));
    return found->second;
  }

  Driver& driver;
  Words words;
  Json answer = {{"ok", true}};
};

Json ToJson(const NodeReport& node) {
  Json json = {{"id", node.id}, {"path", node.path}};
  // Gives "rect" as x, y, width, height in whole pixels. The optional fields below are left out
  // when they have no value.
  for (const float pixels : {node.topLeft.x, node.topLeft.y, node.size.x, node.size.y}) {
    json["rect"].push_back(std::lround(pixels));
  }
  if (node.text) json["text"] = *node.text;
  if (node.ink) {
    for (const float pixels : {node.ink->first.x, node.ink->first.y, node.ink->second.x, node.ink->second.y}) {
      json["ink"].push_back(std::lround(pixels));
    }
  }
  if (node.sprite) json["sprite"] = *node.sprite;
  if (node.button) json["button"] = *node.button;
  return json;
}

// Bytes that are not valid UTF-8 are replaced, where dump would otherwise throw. Line breaks
// within texts are escaped, so the answer stays on one line.
std::string ToLine(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

void Step(Call& call) { call.driver.Step(call.words.NextNumber()); }

template <void (Driver::*Waiting)(std::string_view, double)>
void Wait(Call& call) {
  // The time has to be taken before RestText, which empties the words. "wait Play Button 5" waits
  // 5 seconds for "Play Button", while in "wait 5" the 5 is the path and the default time holds.
  const double seconds = call.words.TakeLastNumber().value_or(Driver::kDefaultWaitSeconds);
  (call.driver.*Waiting)(call.RestText(), seconds);
}

void Tap(Call& call) {
  // A node may be named by a number, but only a point is two of them.
  Words trial = call.words;
  // Tried on a copy, so that the real words are still whole for either branch. "100 200" is a
  // point. "Card 7" is a path, as "Card" is no number, and so is a lone "7", which TakeLastNumber
  // leaves alone.
  const bool isPoint = trial.TakeLastNumber() && ParseNumber<double>(trial.Rest());
  call.answer["hit"] = isPoint ? call.driver.Tap(call.NextPoint()) : call.driver.Tap(call.RestText());
  if (call.driver.WasTapRefused()) call.answer["refused"] = true;
}

void Drag(Call& call) {
  const Vec2 from = call.NextPoint();
  call.driver.Drag(from, call.NextPoint());
}

void Wheel(Call& call) {
  const Vec2 point = call.NextPoint();
  call.driver.Wheel(point, static_cast<float>(call.words.NextNumber()));
}

void PressKey(Call& call) {
  call.driver.PressKey(call.NextOf<Key>({{"back", Key::Back}, {"enter", Key::Enter}, {"backspace", Key::Backspace}}));
}

void Type(Call& call) { call.driver.Type(call.RestText()); }

void Focus(Call& call) { call.driver.SetFocus(call.NextOf<bool>({{"on", true}, {"off", false}})); }

void Drop(Call& call) { call.driver.Drop(call.RestText()); }

void AnswerAsPlugin(Call& call) { call.driver.AnswerAsPlugin(call.RestText()); }

void Clock(Call& call) { call.driver.AdvanceClock(call.words.NextNumber()); }

void Tree(Call& call) {
  // Starts as an array, so that no match gives [] and not null. ordered_json keeps its members in
  // a vector, so adding another key to the answer would leave this reference dangling.
  Json& nodes = call.answer["nodes"] = Json::array();
  for (const NodeReport& node : call.driver.Tree(call.words.Rest())) nodes.push_back(ToJson(node));
}

void Expect(Call& call) {
  // The path is a single word here, as the rest of the line is the expected text. With nothing
  // after the path, the node's text must be empty.
  const std::string path = call.words.Next();
  const std::string expected = call.words.Rest();
  const std::string shown = call.driver.Text(path);
  if (shown != expected) throw DriverError(fmt::format("{} shows \"{}\", not \"{}\"", path, shown, expected));
}

void Sounds(Call& call) {
  const Driver::Sounds sounds = call.driver.TakeSounds();
  call.answer["started"] = sounds.started;
  call.answer["playing"] = sounds.playing;
}

void ReadLog(Call& call) {
  Json& entries = call.answer["entries"] = Json::array();
  for (const LogEntry& entry : call.driver.TakeLog()) {
    entries.push_back({{"level", EnumName(entry.kind)}, {"text", entry.text}});
  }
}

void Urls(Call& call) { call.answer["opened"] = call.driver.TakeOpenedUrls(); }

void Allow(Call& call) { call.driver.Allow(call.RestText()); }

void Shot(Call& call) { call.driver.Shot(call.RestText()); }

void PassLoading(Call& call) { call.driver.PassLoading(); }

const std::map<std::string, void (*)(Call&)> kCommands = {
    {"step", Step},
    {"wait", Wait<&Driver::Wait>},
    {"wait-gone", Wait<&Driver::WaitGone>},
    {"pass-loading", PassLoading},
    {"tap", Tap},
    {"drag", Drag},
    {"wheel", Wheel},
    {"key", PressKey},
    {"type", Type},
    {"focus", Focus},
    {"drop", Drop},
    {"plugin", AnswerAsPlugin},
    {"clock", Clock},
    {"tree", Tree},
    {"expect", Expect},
    {"sounds", Sounds},
    {"log", ReadLog},
    {"urls", Urls},
    {"allow", Allow},
    {"shot", Shot},
};

}  // namespace

std::optional<CommandAnswer> RunCommand(Driver& driver, std::string_view line) {
  Call call{driver, Words(line)};
  // A blank line or a mere comment ends here, before anything could answer it.
  if (call.words.AtEnd()) return std::nullopt;
  try {
    call.NextOf(kCommands)(call);
    // Only the command knows how many words it takes, so this comes after it has run. What it did
    // to the game stays done, though the answer is a failure.
    if (!call.words.AtEnd()) throw DriverError("Too many arguments: " + call.words.Rest());
    if (driver.HasQuit()) call.answer["quit"] = true;
    return CommandAnswer{true, ToLine(call.answer)};
  } catch (const std::exception& error) {
    return FailureAnswer(error.what());
  }
}

CommandAnswer FailureAnswer(std::string_view error) { return {false, ToLine({{"ok", false}, {"error", error}})}; }
