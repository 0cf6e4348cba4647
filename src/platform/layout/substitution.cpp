/*
 * Replaces parameters and arithmetic in one text by recursive descent. Scanner reads from the
 * front of text_, which holds what is still unread, and copies characters until a dollar sign.
 * Within $(...), Sum() calls Product(), which calls Factor(), which returns to Sum() for
 * parentheses, so *, / and % bind before + and -. Faults leave as std::invalid_argument.
 */
#include "platform/layout/substitution.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include <fmt/core.h>
#include <glm/trigonometric.hpp>

#include "platform/layout/text_lists.h"

namespace {

/// Bounds both how deeply a sum can nest, and a text that doubles from piece to piece.
constexpr std::size_t kLongestText = 2000;

// The cast matters, as std::isalpha() is undefined for negative char values.
bool IsLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)); }
bool IsNameCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)); }

class Scanner {
 public:
  Scanner(std::string_view text, const LayoutValues& values) : text_(text), values_(values) {}

  std::string Run() {
    std::string result;
    while (!text_.empty()) {
      if (Take('$')) {
        result += AfterDollar();
      } else {
        result += text_.front();
        text_.remove_prefix(1);
      }
    }
    return result;
  }

 private:
  std::string AfterDollar() {
    // Factor() takes just the parenthesised part, so "$(1+2)*3" becomes "3*3". Rounding gives
    // 0.333 for 1/3, and adding 0.0 turns a negative zero into 0.
    if (text_.starts_with('(')) return fmt::format("{:g}", std::round(Factor() * 1000) / 1000 + 0.0);
    if (Take('{')) {
      const std::string& value = ValueOf(Name());
      Expect('}');
      return value;
    }
    if (!text_.empty() && IsLetter(text_.front())) return ValueOf(Name());
    // A doubled sign loses one here; in "$5" the sign stays and the digit follows as text.
    Take('$');
    return "$";
  }

  double Sum() {
    for (double sum = Product();;) {
      if (TakeOperator('+')) {
        sum += Product();
      } else if (TakeOperator('-')) {
        sum -= Product();
      } else {
        return sum;
      }
    }
  }

  double Product() {
    for (double product = Factor();;) {
      if (TakeOperator('*')) {
        product *= Factor();
      } else if (TakeOperator('/')) {
        product /= Factor();
      } else if (TakeOperator('%')) {
        // fmod() keeps the sign of the left side: -1 % 3 is -1.
        product = std::fmod(product, Factor());
      } else {
        return product;
      }
    }
  }

  double Factor() {
    // This also skips the spaces ahead of the cases below, since std::from_chars() accepts none.
    if (TakeOperator('-')) return -Factor();
    if (Take('(')) {
      const double value = Sum();
      Expect(')');
      return value;
    }
    if (!text_.empty() && IsLetter(text_.front())) return Named(Name());

    double value = 0;
    const auto [end, error] = std::from_chars(text_.data(), text_.data() + text_.size(), value);
    if (error != std::errc()) throw std::invalid_argument("expected a number at \"" + std::string(text_) + '"');
    text_.remove_prefix(end - text_.data());
    return value;
  }

  // A function applies to the next factor alone: "floor 7 / 2" is 3.5, while "floor(7 / 2)" is 3.
  double Named(std::string_view name) {
    if (name == "floor") return std::floor(Factor());
    if (name == "sin") return std::sin(glm::radians(Factor()));
    if (name == "cos") return std::cos(glm::radians(Factor()));
    const auto numbers = ParseNumbers(ValueOf(name));
    if (!numbers || numbers->size() != 1) throw std::invalid_argument(std::string(name) + " is not a number");
    return numbers->front();
  }

  const std::string& ValueOf(std::string_view name) const {
    const auto found = values_.find(name);
    if (found == values_.end()) throw std::invalid_argument("unknown parameter " + std::string(name));
    return found->second;
  }

  std::string_view Name() {
    const std::string_view name(text_.begin(), std::ranges::find_if_not(text_, IsNameCharacter));
    text_.remove_prefix(name.size());
    return name;
  }

  bool Take(char c) {
    const bool found = text_.starts_with(c);
    if (found) text_.remove_prefix(1);
    return found;
  }

  bool TakeOperator(char c) {
    // Spaces go even when the operator is absent; the minimum covers a rest of nothing but spaces,
    // where the search gives npos.
    text_.remove_prefix(std::min(text_.find_first_not_of(' '), text_.size()));
    return Take(c);
  }

  void Expect(char c) {
    if (!TakeOperator(c)) throw std::invalid_argument(std::string("missing ") + c);
  }

  std::string_view text_;
  const LayoutValues& values_;
};

}  // namespace

std::string Substitute(std::string_view text, const LayoutValues& values) {
  // Text without a dollar sign is exempt from the length limit.
  if (text.find('$') == std::string_view::npos) return std::string(text);
  const auto requireShort = [](std::string_view checked) {
    if (checked.size() > kLongestText) throw std::invalid_argument("a text with parameters is too long");
  };
  requireShort(text);
  std::string result = Scanner(text, values).Run();
  requireShort(result);
  return result;
}
