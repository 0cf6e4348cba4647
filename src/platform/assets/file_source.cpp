/*
 * Lists and reads the files of a folder or a zip archive behind one interface. Each constructor
 * fills `paths_` once, and Read() checks that list before it hands over to ReadListed(), so the
 * overrides deal only with listed paths. Both refuse a file above the same size limit and report
 * failure by throwing std::runtime_error.
 */
#include "platform/assets/file_source.h"

#include <stdexcept>

#include <zip.h>

#include "platform/device/files.h"

namespace {

namespace fs = std::filesystem;

/// Far above any real asset. It keeps a hostile archive from claiming all memory.
constexpr zip_uint64_t kMaxEntryBytes = 64 << 20;

class FolderSource final : public FileSource {
 public:
  explicit FolderSource(fs::path folder) : folder_(std::move(folder)) {
    // Joining an empty name adds a separator if there is none, so "content" gives a prefix of 8
    // characters and "content/Shop/a.xml" is listed as "Shop/a.xml".
    const std::size_t prefixLength = (folder_ / "").native().size();
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder_, error), end; entry != end; entry.increment(error)) {
      if (entry->is_regular_file(error)) paths_.insert(entry->path().native().substr(prefixLength));
    }
  }

 private:
  std::string ReadListed(const std::string& path) const override {
    // The same bound as in a bundle: a file far larger than any asset is damage, and reading it whole would cost as
    // much memory again.
    std::error_code error;
    // If the size cannot be told, the read below decides. A file of exactly the limit is still
    // accepted.
    if (const std::uintmax_t size = fs::file_size(folder_ / path, error); !error && size > kMaxEntryBytes) {
      throw std::runtime_error(path + " is larger than any asset");
    }
    std::optional<std::string> bytes = Files::Read(folder_ / path);
    if (!bytes) throw std::runtime_error(path + " cannot be read");
    return std::move(*bytes);
  }

  fs::path folder_;
};

class ZipSource final : public FileSource {
 public:
  explicit ZipSource(const fs::path& file) {
    Open([&](zip_error_t* error) { return zip_source_file_create(file.c_str(), 0, 0, error); });
  }

  explicit ZipSource(std::string bytes) : bytes_(std::move(bytes)) {
    Open([&](zip_error_t* error) { return zip_source_buffer_create(bytes_.data(), bytes_.size(), 0, error); });
  }

 private:
  void Open(const auto& createSource) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* const source = createSource(&error);
    if (source) zip_.reset(zip_open_from_source(source, ZIP_RDONLY, &error));
    // The text belongs to `error`, so it is copied before zip_error_fini() releases it.
    const std::string fault = zip_error_strerror(&error);
    zip_error_fini(&error);
    if (!zip_) {
      // Only a successful open takes over `source`; after a failed one it is still ours to free,
      // and null is accepted here.
      zip_source_free(source);
      throw std::runtime_error(fault);
    }
    for (zip_int64_t index = 0; index < zip_get_num_entries(zip_.get(), 0); ++index) {
      if (const char* name = zip_get_name(zip_.get(), index, 0)) paths_.insert(name);
    }
  }

  std::string ReadListed(const std::string& path) const override {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen(zip_.get(), path.c_str(), 0), zip_fclose);
    zip_stat_t stated;
    if (file && zip_stat(zip_.get(), path.c_str(), 0, &stated) == 0 && stated.size <= kMaxEntryBytes) {
      std::string bytes(stated.size, '\0');
      // Only a read past the end makes the library compare the checksum.
      char beyond = 0;
      // A short first read is damage. The second must return 0: it gives 1 if data goes on past
      // the stated size and -1 if the checksum is wrong.
      if (zip_fread(file.get(), bytes.data(), bytes.size()) == std::ssize(bytes) &&
          zip_fread(file.get(), &beyond, 1) == 0) {
        return bytes;
      }
    }
    throw std::runtime_error(path + " is damaged");
  }

  // The archive reads from this buffer without copying it, so it is declared before `zip_` and
  // thus destroyed after it.
  std::string bytes_;
  std::unique_ptr<zip_t, decltype(&zip_discard)> zip_{nullptr, zip_discard};
};

}  // namespace

std::unique_ptr<FileSource> FileSource::OfFolder(const fs::path& folder) {
  return std::make_unique<FolderSource>(folder);
}

std::unique_ptr<FileSource> FileSource::OfZipFile(const fs::path& file) { return std::make_unique<ZipSource>(file); }

std::unique_ptr<FileSource> FileSource::OfZipBytes(std::string bytes) {
  return std::make_unique<ZipSource>(std::move(bytes));
}

std::string FileSource::Read(const std::string& path) const {
  if (!Has(path)) throw std::runtime_error(path + " is missing");
  return ReadListed(path);
}
