// Characters as numbers: out of UTF-8 text, into it, and to and from UTF-16.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Unicode {

inline constexpr char32_t kReplacement = U'\uFFFD';

/// Takes the first character off a text that is not empty. What is not well-formed UTF-8 gives kReplacement, and is
/// taken only up to the byte that shows it to be wrong.
char32_t TakeCharacter(std::string_view& text);
void Append(std::string& text, char32_t character);

std::u16string ToUtf16(std::string_view text);
/// The character that two UTF-16 units stand for together, if they are such a pair.
std::optional<char32_t> JoinSurrogates(char16_t high, char16_t low);

}  // namespace Unicode
