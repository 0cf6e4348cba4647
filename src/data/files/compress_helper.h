// Gzip, and zip archives with an optional password. Damaged data and a wrong password are thrown. Any thread.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

/// No bytes stay no bytes in either direction. Texts are UTF-8, so their forms are those of bytes.
namespace CompressHelper {

inline constexpr std::size_t needCompressSize = 1024;

constexpr bool NeedCompress(std::size_t length) { return length > needCompressSize; }

std::string CompressBytes(std::string_view data);
std::string DeCompressBytes(std::string_view data);
inline std::string CompressString(std::string_view text) { return CompressBytes(text); }
inline std::string DeCompressString(std::string_view data) { return DeCompressBytes(data); }

/// An archive of one entry, "zipfile". An empty password leaves it open.
std::string ZipCompressBytes(std::string_view data, const std::string& passWord);
/// The archive's first entry.
std::string ZipDeCompressBytes(std::string_view data, const std::string& passWord);
inline std::string ZipCompressString(std::string_view text, const std::string& passWord) {
  return ZipCompressBytes(text, passWord);
}
inline std::string ZipDeCompressString(std::string_view data, const std::string& passWord) {
  return ZipDeCompressBytes(data, passWord);
}

/// Archives a file, or everything under a folder. `level` runs from 0 (stored) to 9.
void ZipCommpressFile(const std::filesystem::path& path, const std::filesystem::path& targetFile,
                      const std::string& passWord, int level);
/// An empty `targetDir` unpacks "a.zip" into "a" beside it. Entries that lead out of the folder are skipped.
void ZipDeCommpressFile(const std::filesystem::path& zipFile, std::filesystem::path targetDir,
                        const std::string& passWord);

}  // namespace CompressHelper
