/*
 * Packs and unpacks zip archives with libzip, holding the whole archive in memory. Each operation
 * makes an Archive of its own. For packing, entries are added first and Finish() then closes the
 * archive and answers its bytes; libzip reads the added content only at that close. For unpacking,
 * the archive opens over bytes that the caller keeps, and entries are read by index. Failures are
 * thrown, and the owning pointers release the libzip objects on the way out.
 */
#include <array>
#include <memory>
#include <stdexcept>

#include <zip.h>

#include "data/files/compress_helper.h"
#include "data/files/file_helper.h"

namespace fs = std::filesystem;

namespace {

constexpr int kDefaultLevel = 6;
constexpr std::size_t kPieceBytes = 2048;

/// A zip archive in memory.
class Archive {
 public:
  /// Opens `bytes`, which must outlive the archive; without any, it starts a new one.
  explicit Archive(const std::string& passWord, std::string_view bytes = {})
      : passWord_(passWord), memory_(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr)) {
    if (!memory_) throw std::bad_alloc();
    // A new archive starts from a buffer of no bytes, which is not a valid zip, so it is truncated
    // rather than opened.
    zip_.reset(zip_open_from_source(memory_.get(), bytes.empty() ? ZIP_TRUNCATE : ZIP_RDONLY, nullptr));
    if (!zip_) throw std::runtime_error("The zip archive is damaged");
    // The archive has taken over our reference; Finish() needs one of its own.
    zip_source_keep(memory_.get());
  }

  zip_int64_t EntryCount() const { return zip_get_num_entries(zip_.get(), 0); }

  std::string EntryName(zip_int64_t index) const {
    const char* name = zip_get_name(zip_.get(), index, 0);
    // Must come before the return, as a string cannot be built from a null name.
    Check(name);
    return name;
  }

  std::string Read(zip_int64_t index) const {
    const std::unique_ptr<zip_file_t, Release<zip_fclose>> entry(
        zip_fopen_index_encrypted(zip_.get(), index, 0, passWord_.empty() ? nullptr : passWord_.c_str()));
    Check(entry != nullptr);
    return ReadPieces([&](char* piece) { return zip_fread(entry.get(), piece, kPieceBytes); });
  }

  /// `bytes` must last until Finish().
  void AddBytes(const std::string& name, std::string_view bytes, int level) {
    Add(name, zip_source_buffer(zip_.get(), bytes.data(), bytes.size(), 0), level);
  }

  void AddFile(const std::string& name, const fs::path& file, int level) {
    // The contents are read in Finish(), so the file must stay in place until then.
    Add(name, zip_source_file(zip_.get(), file.c_str(), 0, 0), level);
  }

  std::string Finish() {
    // The library writes nothing for an archive without entries, which is just its closing record.
    constexpr std::size_t kClosingRecordFields = 18;
    // Four signature bytes and 18 zero bytes make the 22 bytes of an empty archive.
    if (EntryCount() == 0) return "PK\5\6" + std::string(kClosingRecordFields, '\0');
    Check(zip_close(zip_.get()) == 0);
    // A successful close has already freed the handle, so it must not be discarded again. After a
    // failed close the handle is still ours, and the destructor discards it.
    static_cast<void>(zip_.release());
    // Check() cannot be used from here on, as it takes its message from the handle just given up.
    if (zip_source_open(memory_.get()) != 0) throw std::runtime_error("The zip archive cannot be read back");
    return ReadPieces([&](char* piece) { return zip_source_read(memory_.get(), piece, kPieceBytes); });
  }

 private:
  template <auto Function>
  struct Release {
    void operator()(auto* object) const { Function(object); }
  };

  static std::string ReadPieces(const auto& readPiece) {
    std::string bytes;
    std::array<char, kPieceBytes> piece;
    // Zero ends the data, while a negative count enters the loop and is thrown as an error.
    while (const zip_int64_t count = readPiece(piece.data())) {
      if (count < 0) throw std::runtime_error("A zip entry is damaged");
      bytes.append(piece.data(), count);
    }
    return bytes;
  }

  void Add(const std::string& name, zip_source_t* content, int level) {
    Check(content);
    const zip_int64_t index = zip_file_add(zip_.get(), name.c_str(), content, ZIP_FL_ENC_UTF_8);
    // The archive owns the content only once it has been added; after a failure it is still ours
    // to free.
    if (index < 0) zip_source_free(content);
    Check(index >= 0);
    Check(zip_set_file_compression(zip_.get(), index, level == 0 ? ZIP_CM_STORE : ZIP_CM_DEFLATE, level) == 0);
    // Encryption is set entry by entry, so each added entry needs this call.
    if (!passWord_.empty()) Check(zip_file_set_encryption(zip_.get(), index, ZIP_EM_AES_256, passWord_.c_str()) == 0);
  }

  void Check(bool succeeded) const {
    if (!succeeded) throw std::runtime_error(std::string("Zip archive: ") + zip_strerror(zip_.get()));
  }

  std::string passWord_;
  std::unique_ptr<zip_source_t, Release<zip_source_free>> memory_;
  // Declared after memory_ and so destroyed first: the archive lets go of the source before our
  // own reference is dropped.
  std::unique_ptr<zip_t, Release<zip_discard>> zip_;
};

void RequireExisting(const fs::path& path) {
  if (!fs::exists(path)) {
    throw fs::filesystem_error("Not found", path, std::make_error_code(std::errc::no_such_file_or_directory));
  }
}

}  // namespace

namespace CompressHelper {

std::string ZipCompressBytes(std::string_view data, const std::string& passWord) {
  if (data.empty()) return {};
  Archive archive(passWord);
  archive.AddBytes("zipfile", data, kDefaultLevel);
  return archive.Finish();
}

std::string ZipDeCompressBytes(std::string_view data, const std::string& passWord) {
  return data.empty() ? std::string() : Archive(passWord, data).Read(0);
}

void ZipCommpressFile(const fs::path& path, const fs::path& targetFile, const std::string& passWord, int level) {
  RequireExisting(path);
  Archive archive(passWord);
  if (fs::is_directory(path)) {
    std::vector<std::string> files;
    FileHelper::GetAllFiles(files, path);
    // Names are relative to the folder: packing "data" stores "data/a/b.txt" as "a/b.txt".
    for (const fs::path file : files) archive.AddFile(file.lexically_relative(path), file, level);
  } else {
    archive.AddFile(path.filename(), path, level);
  }
  // The target is written only after packing has succeeded, so a failure before that leaves an
  // earlier target untouched.
  FileHelper::WriteAllBytes(targetFile, archive.Finish());
}

void ZipDeCommpressFile(const fs::path& zipFile, fs::path targetDir, const std::string& passWord) {
  RequireExisting(zipFile);
  const std::string bytes = FileHelper::ReadAllBytes(zipFile);
  // Without this check, Archive would take the lack of bytes as a request for a new archive.
  if (bytes.empty()) throw std::runtime_error("The zip archive is empty: " + zipFile.string());
  if (targetDir.empty()) targetDir = fs::path(zipFile).replace_extension();
  fs::create_directories(targetDir);
  const Archive archive(passWord, bytes);
  for (zip_int64_t index = 0; index < archive.EntryCount(); ++index) {
    // Normalising resolves inner dots before the path is checked: "a/../../x" becomes "../x". A
    // folder's closing slash survives it, which the next line relies on.
    std::string name = fs::path(FileHelper::GetCommonPath(archive.EntryName(index))).lexically_normal();
    const bool isFolder = name.ends_with('/');
    if (isFolder) name.pop_back();
    if (!FileHelper::IsContainedPath(name)) continue;
    if (isFolder) {
      fs::create_directories(targetDir / name);
    } else {
      // An unreadable entry or a wrong password throws here, and the entries already unpacked stay
      // on the disk.
      FileHelper::WriteAllBytes(targetDir / name, archive.Read(index));
    }
  }
}

}  // namespace CompressHelper
