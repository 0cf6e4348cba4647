/*
 * Opens zip bundles, checks them and makes their contents available to layouts and to lookups by
 * name. Loading from a file or from memory goes through Open, which turns a runtime error into a
 * log entry and null. The manifest is a bundle with a special entry in place of a folder list;
 * parsing it gives each bundle's dependencies, which a loader can follow without running into a
 * cycle.
 */
#include "platform/assets/asset_bundle.h"

#include <sstream>

#include "core/helpers/safe_paths.h"
#include "platform/assets/baked_format.h"
#include "platform/assets/bundle_identity.h"
#include "platform/assets/loaded_stores.h"
#include "platform/scene/log.h"

namespace {

// Empty parts are dropped, so blank lines, doubled separators and a trailing one do no harm.
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  std::istringstream input{std::string(text)};
  for (std::string part; std::getline(input, part, separator);) {
    if (!part.empty()) parts.push_back(std::move(part));
  }
  return parts;
}

/// Bundle names are joined to folders, so they must not lead anywhere else.
bool IsBundleName(const std::string& name) {
  return name.ends_with(BakedFormat::kBundleExtension) && FileHelper::IsContainedPath(name);
}

void LogFault(const std::string& bundleName, const std::string& fault) {
  Log::Error("Cannot load bundle " + bundleName + ": " + fault);
}

AssetBundleRef Open(const std::string& name, const auto& openSource) {
  try {
    // The source is opened by a function so that whatever it throws is caught here too.
    const auto store = std::make_shared<AssetStore>(openSource());
    // Before it joins the loaded bundles, from which any layout may take sprites and pieces.
    if (std::optional<std::string> fault = BundleIdentity::FaultOf(name, store->Source())) {
      LogFault(name, *fault);
      return nullptr;
    }
    // The manifest bundle gets no folders, so Find on it comes up empty.
    const bool isManifest = store->Source().Has(std::string(BakedFormat::kManifestEntry));
    const std::string folders = isManifest ? "" : store->Source().Read(std::string(BakedFormat::kBundleFolders));
    LoadedStores::I().AddBundle(store);
    return std::make_shared<AssetBundle>(name, store, Split(folders, '\n'));
  } catch (const std::runtime_error& fault) {
    LogFault(name, fault.what());
    return nullptr;
  }
}

}  // namespace

std::optional<BundleManifest> BundleManifest::Parse(std::string_view text) {
  BundleManifest manifest;
  for (const std::string& line : Split(text, '\n')) {
    const std::vector<std::string> names = Split(line, ' ');
    // One bad name rejects the whole manifest. Each line is a bundle followed by those it needs;
    // of two lines for one bundle, the later counts.
    if (names.empty() || !std::ranges::all_of(names, IsBundleName)) return std::nullopt;
    manifest.dependencies_[names.front()].assign(names.begin() + 1, names.end());
  }
  // Loaders follow dependencies recursively. When each has fewer of its own than its dependent, there is no cycle.
  for (const auto& [name, needed] : manifest.dependencies_) {
    for (const std::string& dependency : needed) {
      const auto next = manifest.dependencies_.find(dependency);
      // Each dependency must have a line of its own and fewer dependencies than the bundle that
      // needs it. If A needs B and C, B needs C and C needs none, the counts 2, 1, 0 pass. If A
      // and B need each other, both have 1 and the manifest is rejected.
      if (next == manifest.dependencies_.end() || next->second.size() >= needed.size()) return std::nullopt;
    }
  }
  return manifest;
}

std::vector<std::string> BundleManifest::BundleNames() const {
  std::vector<std::string> names;
  for (const auto& [name, needed] : dependencies_) names.push_back(name);
  return names;
}

std::vector<std::string> BundleManifest::DependenciesOf(const std::string& name) const {
  const auto entry = dependencies_.find(name);
  return entry == dependencies_.end() ? std::vector<std::string>() : entry->second;
}

AssetBundleRef AssetBundle::FromFile(const std::filesystem::path& file) {
  return Open(file.filename(), [&] { return FileSource::OfZipFile(file); });
}

AssetBundleRef AssetBundle::FromMemory(std::string bytes, std::string name) {
  return Open(name, [&] { return FileSource::OfZipBytes(std::move(bytes)); });
}

Pending<AssetBundleRef> AssetBundle::FromFileLater(std::filesystem::path file) {
  // The path is moved into the function, which may run after the caller's own is gone.
  return Pending<AssetBundleRef>([file = std::move(file)] { return FromFile(file); });
}

AssetBundle::AssetBundle(std::string name, std::shared_ptr<AssetStore> store, std::vector<std::string> folders)
    : name_(std::move(name)), store_(std::move(store)), folders_(std::move(folders)) {}

template <AssetType T>
AssetRef<T> AssetBundle::Find(std::string_view name) const {
  if (!store_) return nullptr;
  // An atlas is a folder further down, and so lies in a bundle that this one depends on.
  const bool isInAtlas = name.find('/') != name.npos;
  // A name with a slash is looked up in all loaded bundles, but still under this bundle's folders,
  // so the bundle with the atlas must be loaded by then.
  const AssetStores stores = isInAtlas ? LoadedStores::I().Bundles() : AssetStores{store_};
  for (const std::string& folder : folders_) {
    // The first folder with a result wins. A result that holds null also ends the search, without
    // the error below.
    if (auto asset = FindInStores<T>(stores, folder + '/' + std::string(name))) return *asset;
  }
  Log::Error("No asset \"" + std::string(name) + "\" in " + name_);
  return nullptr;
}

// The body of Find is in this source file, so other files can link only to the types instantiated
// here.
#define INSTANTIATE(T) template AssetRef<T> AssetBundle::Find<T>(std::string_view) const;
FOR_EACH_ASSET_TYPE(INSTANTIATE)
#undef INSTANTIATE

std::optional<BundleManifest> AssetBundle::Manifest() const {
  const std::string entry(BakedFormat::kManifestEntry);
  // Also gives nothing after Unload, and logs nothing, since an ordinary bundle has no manifest.
  if (!store_ || !store_->Source().Has(entry)) return std::nullopt;
  try {
    if (auto manifest = BundleManifest::Parse(store_->Source().Read(entry))) return manifest;
    LogFault(name_, "its manifest is malformed");
  } catch (const std::runtime_error& fault) {
    LogFault(name_, fault.what());
  }
  return std::nullopt;
}
