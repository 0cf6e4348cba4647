// The `$name` and `$(expression)` that attribute values may hold inside pieces and repeats.
#pragma once

#include <map>
#include <string>
#include <string_view>

using LayoutValues = std::map<std::string, std::string, std::less<>>;

/// Replaces `$name` and `${name}` with that value, `$(...)` with the result of its arithmetic, and `$$` with a dollar
/// sign. Any other dollar sign stays, so a price needs no escape. Throws std::invalid_argument.
std::string Substitute(std::string_view text, const LayoutValues& values);
