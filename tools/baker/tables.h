// Design tables, from JSON to the container that the game reads.
#pragma once

#include <filesystem>
#include <string>

namespace baker {

/// The source is an object with an array of rows under each sheet's name. The result is a byte that counts the sheets,
/// then each sheet's name, its length in 32 bits and its rows as JSON. The sheet of a row record that the game reads
/// must keep the rules of its fields; the error names the sheet, the row and the field that breaks one.
std::string BakeTable(const std::filesystem::path& source);

/// The text of a JSON file, which is checked.
std::string ReadCheckedJson(const std::filesystem::path& source);

}  // namespace baker
