// A read-only set of baked files: a folder, or a zip archive.
#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>

/// Only listed files can be read, so an address cannot reach outside the source, wherever its text came from.
class FileSource {
 public:
  /// A missing folder is an empty source.
  static std::unique_ptr<FileSource> OfFolder(const std::filesystem::path& folder);
  /// These throw std::runtime_error for anything but a sound zip archive.
  static std::unique_ptr<FileSource> OfZipFile(const std::filesystem::path& file);
  static std::unique_ptr<FileSource> OfZipBytes(std::string bytes);

  virtual ~FileSource() = default;

  const std::set<std::string>& Paths() const { return paths_; }
  bool Has(const std::string& path) const { return paths_.contains(path); }

  /// Throws std::runtime_error when the file is missing or damaged.
  std::string Read(const std::string& path) const;

 protected:
  std::set<std::string> paths_;

 private:
  virtual std::string ReadListed(const std::string& path) const = 0;
};
