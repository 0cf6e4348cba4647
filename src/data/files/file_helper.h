// Files and folders. Failures are thrown. Any thread.
#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "core/helpers/safe_paths.h"

namespace FileHelper {

enum class FileType { Missing = -1, File = 1, Folder = 2 };

FileType GetFileType(const std::filesystem::path& path);
/// With '/' for every '\'.
std::string GetCommonPath(std::string path);

/// Appends every file under `dir`: a folder's own files, then those of its sub-folders, each by name.
void GetAllFiles(std::vector<std::string>& files, const std::filesystem::path& dir);
std::int64_t GetFileSize(const std::filesystem::path& file);

std::string ReadAllBytes(const std::filesystem::path& file);
/// Replaces the file whole or not at all, creating its folder when missing.
void WriteAllBytes(const std::filesystem::path& file, std::string_view bytes);
void AppendBytes(const std::filesystem::path& file, std::string_view bytes);

// These do nothing when the (source) folder does not exist.
void DeleteSubDirectories(const std::filesystem::path& dir);
void DeleteSubFiles(const std::filesystem::path& dir);
void CleanDirectory(const std::filesystem::path& dir);
/// Refuses a target whose full path begins with the source's, in any case.
void CopyDirectory(const std::filesystem::path& srcDir, const std::filesystem::path& tgtDir);

}  // namespace FileHelper

namespace StreamHelper {

std::string ReadToEnd(std::istream& stream);

}  // namespace StreamHelper
