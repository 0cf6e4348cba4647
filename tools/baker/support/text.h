// Taking source text apart, and digesting it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace baker {

std::string_view Trim(std::string_view text);

/// The non-empty runs of `text` between separators.
std::vector<std::string> Words(std::string_view text, std::string_view separators = " \t\r\n");

/// Throws unless all of `text` is a finite number.
double ToNumber(std::string_view text);

/// The words of `text`, with each range such as "1..75" written out.
std::vector<std::string> ExpandRanges(std::string_view text);

/// Throws unless `name` can be the last step of an address.
void CheckAssetName(std::string_view name);

/// The line, from 1, on which the byte at `offset` stands.
int LineAt(std::string_view text, std::size_t offset);

/// In lower-case hexadecimal.
std::string Md5(std::string_view bytes);

}  // namespace baker
