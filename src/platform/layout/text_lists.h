// Lists written in attribute values: numbers between spaces, or items between separators.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

/// The numbers in a text that holds nothing else but spaces.
std::optional<std::vector<float>> ParseNumbers(std::string_view text);
/// The pieces between separators, without the spaces around them; empty ones are left out.
std::vector<std::string_view> SplitList(std::string_view text, char separator);
