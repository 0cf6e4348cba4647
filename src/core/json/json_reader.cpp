// The one JSON parser of the game. The JSON library is slow to compile, and no other file sees it.
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <unordered_map>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/json/json_value.h"

namespace {

/// The parser's error for a number that no double holds.
constexpr int kNumberOverflow = 406;

/// Thrown where the text holds a number that no double holds: it is read again with such numbers set apart.
struct HugeNumberFound {};

/// The numbers of a text that no double holds, each by its place among the text's numbers, and the text with a 0 in
/// place of each, padded with spaces. The parser takes one such number for the whole text's fault; so the text that it
/// reads has none, and the builder puts each back where its place comes.
struct HugeNumbers {
  std::string text;
  std::unordered_map<std::size_t, std::string> byPlace;
};

/// Whether `number` is written as JSON writes a number: -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
bool IsJsonNumber(std::string_view number) {
  std::size_t at = 0;
  const auto digits = [&] {
    const std::size_t from = at;
    while (at < number.size() && number[at] >= '0' && number[at] <= '9') ++at;
    return at - from;
  };
  if (at < number.size() && number[at] == '-') ++at;
  const std::size_t whole = at;
  const std::size_t wholeDigits = digits();
  if (wholeDigits == 0 || (wholeDigits > 1 && number[whole] == '0')) return false;
  if (at < number.size() && number[at] == '.') {
    ++at;
    if (digits() == 0) return false;
  }
  if (at < number.size() && (number[at] == 'e' || number[at] == 'E')) {
    ++at;
    if (at < number.size() && (number[at] == '+' || number[at] == '-')) ++at;
    if (digits() == 0) return false;
  }
  return at == number.size();
}

bool IsHuge(const std::string& number) {
  errno = 0;
  const double value = std::strtod(number.c_str(), nullptr);
  return std::isinf(value) && errno == ERANGE;
}

// Outside strings, each run of number characters that begins with '-' or a digit is one number of the text, when the
// text is JSON. Only a run that is a JSON number in whole is set apart, so a text that is not JSON stays not JSON:
// "1e999e" and "1e999-5" are left as they stand, for the parser to refuse.
HugeNumbers SetApart(std::string_view json) {
  constexpr std::string_view kNumberCharacters = "+-.0123456789eE";
  HugeNumbers found;
  found.text.reserve(json.size());
  std::size_t place = 0;
  bool isInString = false;
  for (std::size_t at = 0; at < json.size(); ++at) {
    const char c = json[at];
    if (isInString) {
      found.text += c;
      if (c == '\\' && at + 1 < json.size()) {
        found.text += json[++at];
      } else if (c == '"') {
        isInString = false;
      }
      continue;
    }
    if (c == '"') isInString = true;
    if (c != '-' && (c < '0' || c > '9')) {
      found.text += c;
      continue;
    }
    const std::size_t end = std::min(json.find_first_not_of(kNumberCharacters, at), json.size());
    std::string number(json.substr(at, end - at));
    if (IsJsonNumber(number) && IsHuge(number)) {
      // As long as the number, so that the parser's errors name places in the text as it was given.
      found.text += '0';
      found.text.append(number.size() - 1, ' ');
      found.byPlace.emplace(place, std::move(number));
    } else {
      found.text += number;
    }
    ++place;
    at = end - 1;
  }
  return found;
}

/// Builds the value as the parser reads it, in time that grows with the text's length: a list of a hundred thousand
/// entries costs a hundred times a list of a thousand. What lies deeper than JsonValue::kMostDepth is passed over.
class Builder : public nlohmann::json_sax<nlohmann::json> {
 public:
  /// `skipped` is how many bytes of the text precede what the parser is given, to count its errors' places from.
  Builder(HugeNumbers* huge, std::size_t skipped) : huge_(huge), skipped_(skipped) {}

  JsonValue Take() { return std::move(result_); }

  bool null() override { return Add({}); }
  bool boolean(bool flag) override { return Add(flag); }
  bool number_integer(number_integer_t number) override { return AddNumber(number); }
  bool number_unsigned(number_unsigned_t number) override {
    return std::in_range<std::int64_t>(number) ? AddNumber(static_cast<std::int64_t>(number))
                                               : AddNumber(static_cast<double>(number));
  }
  bool number_float(number_float_t number, const string_t&) override { return AddNumber(number); }
  bool string(string_t& text) override { return Add(std::move(text)); }
  bool binary(binary_t&) override { throw JsonError("JSON text holds binary data"); }

  bool start_object(std::size_t) override { return Open(/*isObject=*/true); }
  bool key(string_t& name) override {
    if (passedOver_ == 0) open_.back().key = std::move(name);
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(/*isObject=*/false); }
  bool end_array() override { return Close(); }

  bool parse_error(std::size_t offset, const std::string&, const nlohmann::detail::exception& error) override {
    offset += skipped_;
    if (error.id == kNumberOverflow) {
      if (!huge_) throw HugeNumberFound{};
      // Every such number that JSON allows was set apart, so this one is no JSON number.
      throw JsonError(fmt::format("JSON text holds a malformed number near byte {}", offset), offset);
    }
    throw JsonError(error.what(), offset);
  }

 private:
  struct Frame {
    bool isObject = false;
    JsonValue::Array elements;
    JsonValue::Object members;
    /// Where each name stands among the members: a name given twice keeps its place and takes the later value.
    std::unordered_map<std::string, std::size_t> places;
    std::string key;
  };

  bool Open(bool isObject) {
    if (passedOver_ > 0 || open_.size() >= JsonValue::kMostDepth) {
      ++passedOver_;
    } else {
      open_.push_back(Frame{.isObject = isObject});
    }
    return true;
  }

  bool Close() {
    if (passedOver_ > 0) return --passedOver_ == 0 ? Add(JsonValue::TooDeep{}) : true;
    Frame closed = std::move(open_.back());
    open_.pop_back();
    return closed.isObject ? Add(std::move(closed.members)) : Add(std::move(closed.elements));
  }

  template <class Number>
  bool AddNumber(Number number) {
    const std::size_t place = numbers_++;
    if (huge_) {
      if (const auto found = huge_->byPlace.find(place); found != huge_->byPlace.end()) {
        return Add(JsonValue::HugeNumber{std::move(found->second)});
      }
    }
    return Add(number);
  }

  bool Add(JsonValue value) {
    if (passedOver_ > 0) return true;
    if (open_.empty()) {
      result_ = std::move(value);
      return true;
    }
    Frame& into = open_.back();
    if (!into.isObject) {
      into.elements.push_back(std::move(value));
    } else if (const auto [place, isNew] = into.places.try_emplace(into.key, into.members.size()); isNew) {
      into.members.emplace_back(std::move(into.key), std::move(value));
    } else {
      into.members[place->second].second = std::move(value);
    }
    return true;
  }

  HugeNumbers* huge_;
  std::size_t skipped_;
  std::vector<Frame> open_;
  /// How many arrays and objects are open past the bound.
  std::size_t passedOver_ = 0;
  /// How many numbers the text has given so far.
  std::size_t numbers_ = 0;
  JsonValue result_;
};

JsonValue Read(std::string_view json, HugeNumbers* huge, std::size_t skipped) {
  Builder builder(huge, skipped);
  try {
    nlohmann::json::sax_parse(json, &builder);
  } catch (const nlohmann::json::exception& error) {
    throw JsonError(error.what());
  }
  return builder.Take();
}

}  // namespace

// Such a number is rare, so the text is searched for them only once the parser has met one.
JsonValue JsonValue::Parse(std::string_view json) {
  // The parser keeps the white space before each token as it goes, so a text padded with megabytes of it would cost
  // as much again; what surrounds the value is left out here.
  constexpr std::string_view kWhiteSpace = " \t\r\n";
  const std::size_t first = json.find_first_not_of(kWhiteSpace);
  if (first == std::string_view::npos) return {};
  json = json.substr(first, json.find_last_not_of(kWhiteSpace) + 1 - first);
  try {
    return Read(json, nullptr, first);
  } catch (const HugeNumberFound&) {
    HugeNumbers huge = SetApart(json);
    return Read(huge.text, &huge, first);
  }
}
