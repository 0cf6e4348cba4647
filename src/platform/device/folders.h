// Where the game keeps the player's files, and where it finds the ones it was shipped with.
#pragma once

#include <filesystem>

namespace Folders {

/// The persistent data folder, without a trailing '/'. Until SetData() names one it is a fresh temporary folder that
/// lasts for the run, so a test can never touch a player's saves.
const std::filesystem::path& Data();
/// Makes `folder` the data folder, creating it when missing. Call it before anything reads Data().
void SetData(const std::filesystem::path& folder);
/// The player's own data folder: "tallowmere-bingo" in $XDG_DATA_HOME.
std::filesystem::path DefaultData();

/// A folder for files that nobody will miss. It is removed at the end of the run.
const std::filesystem::path& Temporary();

/// The read-only files that came with the game: "assets" beside the program, or under its installed prefix.
const std::filesystem::path& Shipped();
/// Makes `folder` stand for the shipped files for the rest of the run, as a test's damaged copy of them does. Call it
/// before anything reads Shipped().
void SetShipped(const std::filesystem::path& folder);

}  // namespace Folders
