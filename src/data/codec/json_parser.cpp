// The only file of this layer that sees the JSON library, which is slow to compile.
#include <unordered_map>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/helpers/huge_numbers.h"
#include "data/codec/json_value.h"

namespace {

/// Deeper than any record, and shallow enough for the stack.
constexpr std::size_t kMaxDepth = 64;
/// The parser's error for a number that no double holds.
constexpr int kNumberOverflow = 406;

/// Thrown where the text holds a number that no double holds: it is read again with such numbers marked.
struct HugeNumberFound {};

/// Builds the value as the parser reads it, in time that grows with the text's length: a list of a hundred thousand
/// entries costs a hundred times a list of a thousand.
class Builder : public nlohmann::json_sax<nlohmann::json> {
 public:
  JsonValue Take() { return std::move(result_); }

  bool null() override { return Add({}); }
  bool boolean(bool flag) override { return Add(flag); }
  bool number_integer(number_integer_t number) override { return Add(number); }
  bool number_unsigned(number_unsigned_t number) override {
    return std::in_range<std::int64_t>(number) ? Add(static_cast<std::int64_t>(number))
                                               : Add(static_cast<double>(number));
  }
  bool number_float(number_float_t number, const string_t&) override { return Add(number); }
  bool string(string_t& text) override { return Add(std::move(text)); }
  bool binary(binary_t&) override { throw JsonError("JSON text holds binary data"); }

  bool start_object(std::size_t) override { return Open(/*isObject=*/true); }
  bool key(string_t& name) override {
    open_.back().key = std::move(name);
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(/*isObject=*/false); }
  bool end_array() override { return Close(); }

  bool parse_error(std::size_t offset, const std::string&, const nlohmann::detail::exception& error) override {
    if (error.id == kNumberOverflow) throw HugeNumberFound{};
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
    if (open_.size() >= kMaxDepth) throw JsonError("JSON text is nested too deeply");
    open_.push_back(Frame{.isObject = isObject});
    return true;
  }

  bool Close() {
    Frame closed = std::move(open_.back());
    open_.pop_back();
    return closed.isObject ? Add(std::move(closed.members)) : Add(std::move(closed.elements));
  }

  bool Add(JsonValue value) {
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

  std::vector<Frame> open_;
  JsonValue result_;
};

}  // namespace

namespace {

JsonValue ParseAsIs(std::string_view json) {
  Builder builder;
  try {
    nlohmann::json::sax_parse(json, &builder);
  } catch (const nlohmann::json::exception& error) {
    throw JsonError(error.what());
  }
  return builder.Take();
}

}  // namespace

// Such a number is rare, so the text is marked only once the parser has met one: a marked number is a text that no
// field takes, and costs only the field that holds it.
JsonValue JsonValue::Parse(std::string_view json) {
  if (json.find_first_not_of(" \t\r\n") == std::string_view::npos) return {};
  try {
    return ParseAsIs(json);
  } catch (const HugeNumberFound&) {
    return ParseAsIs(HugeNumbers::Mark(json));
  }
}
