/*
 * Moves through UTF-8 at two levels of strictness. The offset functions only ask whether a byte is
 * a tail, so they stay cheap and never reject anything, while TakeCharacter decodes and checks
 * each sequence. ToUtf16 is built on TakeCharacter; Append and JoinSurrogates go the other way,
 * from character to bytes and from units to character.
 */
#include "core/helpers/unicode.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace Unicode {
namespace {

// Each byte after the first of a UTF-8 character carries six bits.
constexpr int kTailBits = 6;
constexpr unsigned char kTailMask = 0x3F;
constexpr unsigned char kLowestTail = 0x80;
constexpr unsigned char kHighestTail = 0xBF;
// 0xC0 and 0xC1 could only begin overlong forms, and leads above 0xF4 only characters past
// U+10FFFF.
constexpr unsigned char kLowestLead = 0xC2;
constexpr unsigned char kHighestLead = 0xF4;

// UTF-16 spells a character from U+10000 on as two units of ten bits each.
constexpr char32_t kFirstPaired = 0x10000;
constexpr int kSurrogateBits = 10;
constexpr char32_t kSurrogateMask = 0x3FF;
constexpr char32_t kHighSurrogate = 0xD800;
constexpr char32_t kLowSurrogate = 0xDC00;

/// The narrower ranges rule out overlong forms, surrogates and what lies beyond U+10FFFF.
std::pair<unsigned char, unsigned char> RangeOfSecondByte(unsigned char lead) {
  return {lead == 0xE0 ? 0xA0 : (lead == 0xF0 ? 0x90 : kLowestTail),
          lead == 0xED ? 0x9F : (lead == 0xF4 ? 0x8F : kHighestTail)};
}

}  // namespace

bool BeginsCharacter(char byte) { return (static_cast<unsigned char>(byte) & ~kTailMask) != kLowestTail; }

std::size_t CountCharacters(std::string_view text) { return std::ranges::count_if(text, BeginsCharacter); }

std::size_t NextOffset(std::string_view text, std::size_t offset) {
  // The first step is unconditional, so an offset inside a character also moves on to the next
  // start; the end of the text stays put.
  while (offset < text.size() && ++offset < text.size() && !BeginsCharacter(text[offset])) {
  }
  return offset;
}

std::size_t PreviousOffset(std::string_view text, std::size_t offset) {
  // Moves back at least one byte unless already at 0; `offset` may be at most the text's size.
  while (offset > 0 && !BeginsCharacter(text[--offset])) {
  }
  return offset;
}

std::string_view Prefix(std::string_view text, std::size_t count) {
  std::size_t end = 0;
  for (; count > 0 && end < text.size(); --count) end = NextOffset(text, end);
  return text.substr(0, end);
}

char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  // The leading one bits give the length: 0xE2 is 11100010, so 3. A stray tail byte has one such
  // bit and is refused by the lead check below.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (lead < kLowestLead || lead > kHighestLead) return kReplacement;

  // The shift leaves the lead's own bits. For E2 82 AC they are 2, and the tails make it 0x82,
  // then 0x20AC.
  char32_t character = lead & (0x7F >> length);
  auto allowed = RangeOfSecondByte(lead);
  for (int taken = 1; taken < length; ++taken) {
    if (text.empty()) return kReplacement;
    const auto tail = static_cast<unsigned char>(text.front());
    // The offending byte is left in the text, as it may begin the next character: E2 41 gives
    // kReplacement, then 'A'.
    if (tail < allowed.first || tail > allowed.second) return kReplacement;
    text.remove_prefix(1);
    character = character << kTailBits | (tail & kTailMask);
    allowed = {kLowestTail, kHighestTail};
  }
  return character;
}

void Append(std::string& text, char32_t character) {
  constexpr char32_t kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
  // Each limit passed adds a tail byte: U+00E9 passes one and becomes C3 A9.
  const int tails = (character >= 0x80) + (character >= 0x800) + (character >= kFirstPaired);
  text += static_cast<char>(kLeadMarks[tails] | character >> (kTailBits * tails));
  for (int tail = tails - 1; tail >= 0; --tail) {
    text += static_cast<char>(kLowestTail | (character >> (kTailBits * tail) & kTailMask));
  }
}

std::u16string ToUtf16(std::string_view text) {
  std::u16string units;
  while (!text.empty()) {
    const char32_t character = TakeCharacter(text);
    if (character < kFirstPaired) {
      units += static_cast<char16_t>(character);
    } else {
      // U+1F600 less 0x10000 is 0xF600, whose upper ten bits give D83D and lower ten DE00.
      units += static_cast<char16_t>(kHighSurrogate | (character - kFirstPaired) >> kSurrogateBits);
      units += static_cast<char16_t>(kLowSurrogate | (character & kSurrogateMask));
    }
  }
  return units;
}

std::optional<char32_t> JoinSurrogates(char16_t high, char16_t low) {
  // Order counts: a low unit followed by a high one is no pair.
  if ((high & ~kSurrogateMask) != kHighSurrogate || (low & ~kSurrogateMask) != kLowSurrogate) return std::nullopt;
  return kFirstPaired + ((high & kSurrogateMask) << kSurrogateBits | (low & kSurrogateMask));
}

}  // namespace Unicode
