#include "data/files/file_helper.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "core/helpers/string_helper.h"
#include "platform/device/files.h"

namespace fs = std::filesystem;

namespace FileHelper {
namespace {

/// The entries of one type directly in `dir`, by name.
std::vector<fs::path> List(const fs::path& dir, FileType type) {
  std::vector<fs::path> found;
  for (const fs::path& entry : fs::directory_iterator(dir)) {
    if (GetFileType(entry) == type) found.push_back(entry);
  }
  std::ranges::sort(found);
  return found;
}

void DeleteAll(const fs::path& dir, FileType type) {
  if (!fs::is_directory(dir)) return;
  for (const fs::path& entry : List(dir, type)) fs::remove_all(entry);
}

std::string ComparablePath(const fs::path& path) {
  return StringHelper::ToLower(fs::absolute(path).lexically_normal().string());
}

}  // namespace

FileType GetFileType(const fs::path& path) {
  if (fs::is_directory(path)) return FileType::Folder;
  return fs::exists(path) ? FileType::File : FileType::Missing;
}

std::string GetCommonPath(std::string path) {
  std::ranges::replace(path, '\\', '/');
  return path;
}

void GetAllFiles(std::vector<std::string>& files, const fs::path& dir) {
  std::ranges::copy(List(dir, FileType::File), std::back_inserter(files));
  for (const fs::path& folder : List(dir, FileType::Folder)) GetAllFiles(files, folder);
}

std::int64_t GetFileSize(const fs::path& file) { return static_cast<std::int64_t>(fs::file_size(file)); }

std::string ReadAllBytes(const fs::path& file) {
  std::optional<std::string> bytes = Files::Read(file);
  if (!bytes) throw std::runtime_error("Cannot read " + file.string());
  return std::move(*bytes);
}

void WriteAllBytes(const fs::path& file, std::string_view bytes) {
  if (const std::error_code error = Files::WriteDurably(file, bytes)) {
    throw fs::filesystem_error("Cannot write", file, error);
  }
}

void AppendBytes(const fs::path& file, std::string_view bytes) {
  std::ofstream stream(file, std::ios::binary | std::ios::app);
  if (!(stream << bytes << std::flush)) throw std::runtime_error("Cannot append to " + file.string());
}

void DeleteSubDirectories(const fs::path& dir) { DeleteAll(dir, FileType::Folder); }

void DeleteSubFiles(const fs::path& dir) { DeleteAll(dir, FileType::File); }

void CleanDirectory(const fs::path& dir) {
  DeleteSubDirectories(dir);
  DeleteSubFiles(dir);
}

void CopyDirectory(const fs::path& srcDir, const fs::path& tgtDir) {
  if (ComparablePath(tgtDir).starts_with(ComparablePath(srcDir))) throw std::invalid_argument("父目录不能拷贝到子目录");
  if (!fs::is_directory(srcDir)) return;
  fs::create_directories(tgtDir);
  fs::copy(srcDir, tgtDir, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

}  // namespace FileHelper

std::string StreamHelper::ReadToEnd(std::istream& stream) { return {std::istreambuf_iterator<char>(stream), {}}; }
