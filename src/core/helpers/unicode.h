// UTF-8 text by whole characters: stepping through it, reading and writing it, and turning it to and from UTF-16.
// Offsets are bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Unicode {

inline constexpr char32_t kReplacement = U'\uFFFD';

/// False for the second and later bytes of a character.
bool BeginsCharacter(char byte);
std::size_t CountCharacters(std::string_view text);
std::size_t NextOffset(std::string_view text, std::size_t offset);
std::size_t PreviousOffset(std::string_view text, std::size_t offset);
/// The first `count` characters, or all when there are fewer.
std::string_view Prefix(std::string_view text, std::size_t count);

/// Takes the first character off a text that is not empty. What is not well-formed UTF-8 gives kReplacement, and is
/// taken only up to the byte that shows it to be wrong.
char32_t TakeCharacter(std::string_view& text);
void Append(std::string& text, char32_t character);

std::u16string ToUtf16(std::string_view text);
/// The character that two UTF-16 units stand for together, if they are such a pair.
std::optional<char32_t> JoinSurrogates(char16_t high, char16_t low);

}  // namespace Unicode
