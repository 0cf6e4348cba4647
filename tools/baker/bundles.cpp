#include "baker/bundles.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <set>

#include <fmt/format.h>
#include <zip.h>

#include "baker/support/io.h"
#include "baker/support/text.h"
#include "baker/support/xml_source.h"
#include "platform/assets/baked_format.h"
#include "platform/device/temporary_folder.h"

namespace baker {
namespace {

constexpr char kManifestBundle[] = "GameRes";
constexpr char kBundleList[] = "bundle_list.txt";

using Names = std::set<std::string>;

struct Bundle {
  Names folders;
  FileDigests files;
  Names dependencies;
};

using Bundles = std::map<std::string, Bundle>;

std::string BundleName(std::string path) {
  for (char& letter : path) letter = letter == '/' ? '_' : static_cast<char>(std::tolower(letter));
  return path.append(BakedFormat::kBundleExtension);
}

bool IsPiece(const fs::path& file) { return *file.begin() == BakedFormat::kPiecesFolder; }
bool IsXml(const fs::path& file) { return file.extension() == BakedFormat::kLayoutExtension; }

/// The game asks for a layout by its folder or by its own path, and for a sprite by its folder or, as "atlas/sprite",
/// by the folder above. So there is a bundle for each of those.
Bundles Gather(const FileDigests& loose) {
  Bundles bundles;
  for (const auto& entry : loose) {
    const fs::path file = entry.first;
    const fs::path folder = file.parent_path();
    const auto addTo = [&](const fs::path& owner) {
      Bundle& bundle = bundles[BundleName(owner)];
      bundle.folders.insert(folder);
      bundle.files.insert(entry);
    };
    if (folder.empty()) continue;
    addTo(IsPiece(file) ? fs::path(BakedFormat::kPiecesFolder) : folder);
    if (IsPiece(file)) continue;
    if (IsXml(file)) addTo(folder / file.stem());
    if (file.filename() == BakedFormat::kSpriteIndex && folder.has_parent_path()) {
      Bundle& above = bundles[BundleName(folder.parent_path())];
      above.folders.insert(folder.parent_path());
      above.dependencies.insert(BundleName(folder));
    }
  }
  return bundles;
}

/// The bundles that a layout may draw on: that of the pieces, and that of each address in its attributes.
Names BundlesNamedIn(const fs::path& layout) {
  Names names;
  const XmlSource source(layout);
  ForEachNode(source.Root(), [&](pugi::xml_node node) {
    if (node.attribute("piece")) names.insert(BundleName(std::string(BakedFormat::kPiecesFolder)));
    for (const pugi::xml_attribute attribute : node.attributes()) {
      for (const std::string& word : Words(attribute.value())) names.insert(BundleName(fs::path(word).parent_path()));
    }
  });
  return names;
}

void CollectDependencies(const Bundles& bundles, const std::string& name, Names& found) {
  for (const std::string& dependency : bundles.at(name).dependencies) {
    if (found.insert(dependency).second) CollectDependencies(bundles, dependency, found);
  }
}

/// A bundle that would close a cycle is left out: what is not found in a bundle is taken from the loose assets.
void AddLayoutDependencies(Bundles& bundles, const std::string& name, const fs::path& layout) {
  for (const std::string& needed : BundlesNamedIn(layout)) {
    if (!bundles.contains(needed)) continue;
    Names reached = {needed};
    CollectDependencies(bundles, needed, reached);
    if (!reached.contains(name)) bundles.at(name).dependencies.insert(needed);
  }
}

std::string ManifestOf(Bundles bundles, const fs::path& output) {
  for (const auto& [name, bundle] : bundles) {
    for (const auto& [file, digest] : bundle.files) {
      if (IsXml(file)) AddLayoutDependencies(bundles, name, output / file);
    }
  }
  std::string manifest;
  for (const auto& [name, bundle] : bundles) {
    Names all;
    CollectDependencies(bundles, name, all);
    manifest += fmt::format("{} {}\n", name, fmt::join(all, " "));
  }
  return manifest;
}

zip_t* CreateZip(const fs::path& file) {
  // The library fills in statics on its first opening, and a thread that races it is given a read-only archive.
  static std::mutex mutex;
  const std::scoped_lock lock(mutex);
  return zip_open(file.c_str(), ZIP_CREATE, nullptr);
}

/// The same entries always give the same bytes, so that an update fetches only the bundles that really changed.
std::string Zip(const BakedFiles& entries) {
  constexpr zip_uint16_t kFirstOfJanuary1980 = 1 << 5 | 1;
  const TemporaryFolder scratch;
  const fs::path file = scratch.Path() / "bundle.zip";
  std::unique_ptr<zip_t, decltype(&zip_discard)> zip(CreateZip(file), zip_discard);
  if (!zip) throw std::runtime_error("cannot create " + file.string());
  for (const auto& [name, bytes] : entries) {
    zip_source_t* const source = zip_source_buffer(zip.get(), bytes.data(), bytes.size(), 0);
    const zip_int64_t index = zip_file_add(zip.get(), name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) throw std::runtime_error(zip_strerror(zip.get()));
    // Pictures and sounds, which are nearly all of the bytes, are compressed already.
    zip_set_file_compression(zip.get(), index, IsXml(name) ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
    zip_file_set_dostime(zip.get(), index, 0, kFirstOfJanuary1980, 0);
  }
  if (zip_close(zip.get()) != 0) throw std::runtime_error(zip_strerror(zip.get()));
  zip.release();
  return ReadFile(file);
}

std::string Pack(const Bundle& bundle, const fs::path& output) {
  BakedFiles entries;
  entries.emplace(BakedFormat::kBundleFolders, fmt::format("{}\n", fmt::join(bundle.folders, "\n")));
  for (const auto& [file, digest] : bundle.files) entries[file] = ReadFile(output / file);
  return Zip(entries);
}

std::string Listing(const FileDigests& files) {
  std::string lines;
  for (const auto& [file, digest] : files) lines += fmt::format("{}|{}\n", file, digest);
  return lines;
}

Job SingleFileJob(const std::string& file, std::string stamp, std::function<std::string()> make) {
  return {file, std::move(stamp), [file, make = std::move(make)] { return BakedFiles{{file, make()}}; }};
}

}  // namespace

void BakeBundles(const FileDigests& loose, const std::string& release, OutputFolder& output) {
  const Bundles bundles = Gather(loose);
  std::vector<Job> jobs;
  for (const auto& [name, bundle] : bundles) {
    jobs.push_back(SingleFileJob(name, fmt::format("{}\n{}", fmt::join(bundle.folders, "\n"), Listing(bundle.files)),
                                 std::bind(Pack, std::cref(bundle), output.Path())));
  }
  jobs.push_back(SingleFileJob(kManifestBundle, Listing(loose), [&] {
    return Zip({{std::string(BakedFormat::kManifestEntry), ManifestOf(bundles, output.Path())}});
  }));
  const std::string list = release + "\n" + Listing(output.Update(jobs));
  output.Update({SingleFileJob(kBundleList, list, [&] { return list; })});
}

}  // namespace baker
