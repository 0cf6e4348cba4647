// Stepping through UTF-8 text by whole characters. Offsets are bytes.
#pragma once

#include <algorithm>
#include <string_view>

namespace Utf8 {

/// False for the second and later bytes of a character.
inline bool BeginsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xc0) != 0x80; }

inline std::size_t CountCharacters(std::string_view text) { return std::ranges::count_if(text, BeginsCharacter); }

inline std::size_t NextOffset(std::string_view text, std::size_t offset) {
  while (offset < text.size() && ++offset < text.size() && !BeginsCharacter(text[offset])) {
  }
  return offset;
}

inline std::size_t PreviousOffset(std::string_view text, std::size_t offset) {
  while (offset > 0 && !BeginsCharacter(text[--offset])) {
  }
  return offset;
}

/// The first `count` characters, or all when there are fewer.
inline std::string_view Prefix(std::string_view text, std::size_t count) {
  std::size_t end = 0;
  for (; count > 0 && end < text.size(); --count) end = NextOffset(text, end);
  return text.substr(0, end);
}

}  // namespace Utf8
