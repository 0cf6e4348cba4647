/*
 * Expands the `$` forms of a text in one pass. ReadAll copies plain text and hands what follows a
 * `$` to ReadForm, which answers a value from the scope, a computed number or a shade. Sums
 * descend from ReadSum through ReadProduct to ReadFactor, so products bind tighter. The methods
 * share rest_, the unread text, and consume it from the front. Values that were put in are not
 * expanded again.
 */
#include "baker/support/substitution.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include <fmt/core.h>

#include "baker/support/text.h"
#include "core/geometry.h"

namespace baker {
namespace {

bool IsNameLetter(unsigned char letter) { return std::isalnum(letter) || letter == '_'; }
bool IsNumberLetter(unsigned char letter) { return std::isdigit(letter) || letter == '.'; }

/// Reads through one text, by recursive descent.
class Reader {
 public:
  // The text and the scope are only referred to, so both must outlive the Reader. whole_ stays
  // complete for the error messages.
  Reader(std::string_view text, const Scope& scope) : whole_(text), rest_(text), scope_(scope) {}

  std::string ReadAll() {
    std::string result;
    while (!rest_.empty()) {
      result += TakeWhile([](unsigned char letter) { return letter != '$'; });
      if (Take('$')) result += ReadForm();
    }
    return result;
  }

 private:
  std::string ReadForm() {
    if (Take('$')) return "$";
    // Six significant digits without trailing zeros: 7 / 2 gives "3.5", and 1234567 gives
    // "1.23457e+06".
    if (Take('(')) return fmt::format("{:g}", ReadBracketed());
    if (Take('{')) {
      const std::string_view name = TakeWhile(IsNameLetter);
      Expect('}');
      return ValueOf(name);
    }
    // A name without braces must begin with a letter, so "$5" stays as it is. The braced form has
    // no such test.
    if (rest_.empty() || !std::isalpha(static_cast<unsigned char>(rest_.front()))) return "$";
    const std::string_view name = TakeWhile(IsNameLetter);
    // A bracket right after the name makes it a function, so a value that stands before a bracket
    // needs the braced form.
    return Take('(') ? ReadShade(name) : ValueOf(name);
  }

  std::string ReadShade(std::string_view function) {
    if (function != "lighten" && function != "darken" && function != "mix") Fail("unknown function");
    const Color from = ReadColor();
    const Color to = function == "mix" ? ReadColor() : function == "lighten" ? kWhite : kBlack;
    const Color mixed = Color::Lerp(from, to, static_cast<float>(ReadBracketed()));
    // A channel of 0.5 becomes 127.5, rounds to 128 and prints as "80". The clamp keeps each
    // channel to two digits when the amount lies outside 0 to 1.
    const auto byte = [](float channel) { return std::lround(std::clamp(channel, 0.f, 1.f) * 255); };
    return fmt::format("#{:02x}{:02x}{:02x}", byte(mixed.r), byte(mixed.g), byte(mixed.b));
  }

  Color ReadColor() {
    SkipBlanks();
    Take('$');
    const std::string text = Take('#') ? "#" + std::string(TakeWhile(IsNameLetter)) : ValueOf(TakeWhile(IsNameLetter));
    Take(',');
    const std::optional<Color> color = Color::Parse(text);
    if (!color) Fail(fmt::format("\"{}\" is not a colour such as #35a81f", text));
    return *color;
  }

  double ReadBracketed() {
    const double value = ReadSum();
    Expect(')');
    return value;
  }

  double ReadSum() {
    for (double sum = ReadProduct();;) {
      // Blanks need no skipping here, since ReadProduct skips those after its last factor before
      // it returns.
      if (Take('+')) {
        sum += ReadProduct();
      } else if (Take('-')) {
        sum -= ReadProduct();
      } else {
        return sum;
      }
    }
  }

  double ReadProduct() {
    for (double product = ReadFactor();;) {
      SkipBlanks();
      if (Take('*')) {
        product *= ReadFactor();
      } else if (Take('/')) {
        product /= ReadFactor();
      } else if (Take('%')) {
        // fmod keeps the sign of the dividend: -7 % 3 is -1.
        product = std::fmod(product, ReadFactor());
      } else {
        return product;
      }
    }
  }

  double ReadFactor() {
    constexpr double kRadiansPerDegree = std::numbers::pi / 180;
    SkipBlanks();
    // The minus binds to one factor, so "-2 * 3" is (-2) * 3, and "--2" is 2.
    if (Take('-')) return -ReadFactor();
    if (Take('(')) return ReadBracketed();
    if (const std::string_view digits = TakeWhile(IsNumberLetter); !digits.empty()) return ToNumber(digits);
    Take('$');
    const std::string_view name = TakeWhile(IsNameLetter);
    // Without a bracket the name is a value, which must be a plain number; a sum inside it is
    // refused.
    if (!Take('(')) return ToNumber(ValueOf(name));
    if (name == "sin") return std::sin(ReadBracketed() * kRadiansPerDegree);
    if (name == "cos") return std::cos(ReadBracketed() * kRadiansPerDegree);
    if (name == "floor") return std::floor(ReadBracketed());
    Fail("unknown function");
  }

  const std::string& ValueOf(std::string_view name) const {
    const auto value = scope_.find(name);
    if (value == scope_.end()) Fail(fmt::format("unknown name \"{}\"", name));
    return value->second;
  }

  std::string_view TakeWhile(bool (*accepts)(unsigned char)) {
    const std::string_view taken(rest_.begin(), std::ranges::find_if_not(rest_, accepts));
    rest_.remove_prefix(taken.size());
    return taken;
  }

  bool Take(char letter) {
    if (!rest_.starts_with(letter)) return false;
    rest_.remove_prefix(1);
    return true;
  }

  void SkipBlanks() {
    TakeWhile([](unsigned char letter) { return letter == ' '; });
  }

  void Expect(char letter) {
    if (!Take(letter)) Fail(fmt::format("missing '{}'", letter));
  }

  [[noreturn]] void Fail(const std::string& fault) const {
    throw std::runtime_error(fmt::format("{} in \"{}\"", fault, whole_));
  }

  std::string_view whole_;
  std::string_view rest_;
  const Scope& scope_;
};

}  // namespace

std::string Substitute(std::string_view text, const Scope& scope) { return Reader(text, scope).ReadAll(); }

}  // namespace baker
