/*
 * Judges a bundle by its contents and answers with a sentence that names the first fault, or with
 * nothing. FaultOf() picks the test by the extension of the name: asset bundles are checked
 * against the folders and layouts they hold, anything else as the manifest. ShortfallOf() compares
 * a source with the shipped copy, by bundle names for a manifest and by file paths otherwise.
 * FaultOfFile() opens the archives and runs both in that order. Faults thrown while reading come
 * back as text too.
 */
#include "platform/assets/bundle_identity.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <vector>

#include <fmt/format.h>

#include "platform/assets/asset_bundle.h"
#include "platform/assets/baked_format.h"

namespace fs = std::filesystem;

namespace {

/// The name of the bundle of an address path, as the baker gives it: "BingoTemp/Sound" is bingotemp_sound.bundle.
std::string BundleNameOf(const fs::path& path) {
  std::string name = path.generic_string();
  for (char& letter : name) {
    // std::tolower() is undefined for negative values, which a plain char can have for bytes
    // outside ASCII, hence the cast to unsigned char.
    letter = letter == '/' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  }
  return name.append(BakedFormat::kBundleExtension);
}

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream input(text);
  for (std::string line; std::getline(input, line);) {
    if (!line.empty()) lines.push_back(std::move(line));
  }
  return lines;
}

bool IsManifest(const FileSource& source) { return source.Has(std::string(BakedFormat::kManifestEntry)); }

std::optional<BundleManifest> ManifestIn(const FileSource& source) {
  return BundleManifest::Parse(source.Read(std::string(BakedFormat::kManifestEntry)));
}

std::optional<std::string> ManifestFault(const FileSource& source) {
  // This comes first because ManifestIn() reads the entry, and Read() throws when it is missing.
  if (!IsManifest(source)) return "it is not the manifest of the bundles";
  if (!ManifestIn(source)) return "its manifest is malformed";
  return std::nullopt;
}

/// A bundle lists the folders that its assets' names are relative to. One of them is its own, or else it is the
/// bundle of one layout of a listed folder, and holds that layout and no other.
std::optional<std::string> AssetsFault(const std::string& name, const FileSource& source) {
  const std::string foldersEntry(BakedFormat::kBundleFolders);
  if (!source.Has(foldersEntry)) return "it lists no folders";
  const std::vector<std::string> folders = LinesOf(source.Read(foldersEntry));
  // One listed folder that gives the bundle's name settles it, and the layouts are then not
  // counted: "Shop/Icons" passes for shop_icons.bundle.
  if (std::ranges::any_of(folders, [&](const std::string& folder) { return BundleNameOf(folder) == name; })) {
    return std::nullopt;
  }
  std::size_t layouts = 0;
  bool isOwnLayout = false;
  for (const std::string& path : source.Paths()) {
    const fs::path file(path);
    if (file.extension() != BakedFormat::kLayoutExtension) continue;
    ++layouts;
    const bool isInListed = std::ranges::count(folders, file.parent_path().generic_string()) > 0;
    // With "Shop/Layout" listed, "Shop/Layout/Menu.xml" gives shop_layout_menu.bundle. The same
    // layout in a folder that is not listed would count towards `layouts` but could not match.
    isOwnLayout = isOwnLayout || (isInListed && BundleNameOf(file.parent_path() / file.stem()) == name);
  }
  if (isOwnLayout && layouts == 1) return std::nullopt;
  if (isOwnLayout) return fmt::format("it holds {} layouts rather than the one that its name says", layouts);
  // The message quotes just the first listed folder; an empty list has no front() to quote.
  return fmt::format("it holds {} rather than what its name says", folders.empty() ? "no folder" : folders.front());
}

std::string Lacking(std::size_t count, const std::string& first, std::string_view what) {
  return fmt::format("it lacks {} of the {} of the game's own copy, such as {}", count, what, first);
}

std::optional<std::string> BundlesShortfall(const BundleManifest& manifest, const BundleManifest& shipped) {
  const std::vector<std::string> names = manifest.BundleNames();
  std::size_t count = 0;
  std::string first;
  for (const std::string& name : shipped.BundleNames()) {
    // The binary search relies on `names` being sorted. The count goes up only for a name that is
    // not found, and `first` keeps the earliest of those: with a, c against a, b, c, d the result
    // is 2, such as b.
    if (!std::ranges::binary_search(names, name) && count++ == 0) first = name;
  }
  return count == 0 ? std::nullopt : std::optional(Lacking(count, first, "bundles"));
}

}  // namespace

std::optional<std::string> BundleIdentity::FaultOf(const std::string& name, const FileSource& source) {
  try {
    const std::string ownName = fs::path(name).filename().string();
    return ownName.ends_with(BakedFormat::kBundleExtension) ? AssetsFault(ownName, source) : ManifestFault(source);
  } catch (const std::runtime_error& fault) {
    return fault.what();
  }
}

std::optional<std::string> BundleIdentity::ShortfallOf(const FileSource& source, const FileSource& shipped) {
  try {
    if (IsManifest(shipped)) {
      const std::optional<BundleManifest> manifest = IsManifest(source) ? ManifestIn(source) : std::nullopt;
      const std::optional<BundleManifest> shippedManifest = ManifestIn(shipped);
      if (!manifest) return "it is not the manifest of the bundles";
      // A shipped manifest that does not parse gives nothing to compare with, so no shortfall is
      // reported.
      return shippedManifest ? BundlesShortfall(*manifest, *shippedManifest) : std::nullopt;
    }
  } catch (const std::runtime_error& fault) {
    return fault.what();
  }
  std::size_t count = 0;
  std::string first;
  for (const std::string& path : shipped.Paths()) {
    // The test runs one way: files that `source` has beyond the shipped ones are no shortfall.
    if (fs::path(path).extension() == BakedFormat::kPageExtension || source.Has(path)) continue;
    if (count++ == 0) first = path;
  }
  return count == 0 ? std::nullopt : std::optional(Lacking(count, first, "files"));
}

std::optional<std::string> BundleIdentity::FaultOfFile(const fs::path& file, const std::optional<fs::path>& shipped) {
  std::unique_ptr<FileSource> source;
  try {
    source = FileSource::OfZipFile(file);
  } catch (const std::runtime_error& fault) {
    return fault.what();
  }
  if (std::optional<std::string> fault = FaultOf(file.filename().string(), *source)) return fault;
  if (!shipped) return std::nullopt;
  std::unique_ptr<FileSource> shippedSource;
  try {
    shippedSource = FileSource::OfZipFile(*shipped);
  } catch (const std::runtime_error&) {
    // An unreadable shipped copy does not count against `file`, which has passed FaultOf() by now.
    return std::nullopt;  // Then the download is all there is.
  }
  return ShortfallOf(*source, *shippedSource);
}
