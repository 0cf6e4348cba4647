// Numbers in JSON text that no double holds, such as 1e999. A JSON parser takes one for the whole text's fault; marked
// as a string first, it costs only the entry or the field that holds it, which a reader then refuses as unfit.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace HugeNumbers {

/// Opens the string that stands for such a number; no text that the game writes or is sent begins so.
inline constexpr std::string_view kMark = "\x01number beyond any the game can hold: ";

/// The JSON text with each number that no double holds made into a string of kMark and the number's own digits. Text
/// inside strings is left as it is, and text that is not JSON stays not JSON.
std::string Mark(std::string_view json);

/// The number's own digits, such as "1e999", when `text` is such a marked string.
std::optional<std::string_view> Digits(std::string_view text);

}  // namespace HugeNumbers
