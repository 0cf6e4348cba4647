// A downloaded bundle. An input is also tried as each kind of text in one (manifest, sprite index, layout, pieces),
// because no change to those gets past the archive's checksums.
#include <cctype>

#include "framework/components.h"
#include "fuzz/harness.h"
#include "platform/assets/asset_bundle.h"
#include "platform/assets/asset_store.h"
#include "platform/assets/baked_format.h"
#include "platform/components.h"
#include "platform/layout/component_table.h"
#include "platform/layout/layout.h"

namespace {

/// One sprite index.
class IndexSource final : public FileSource {
 public:
  explicit IndexSource(std::string_view text) : text_(text) { paths_.emplace(BakedFormat::kSpriteIndex); }

 private:
  std::string ReadListed(const std::string&) const override { return text_; }

  std::string text_;
};

/// Named after the first folder that it lists, so that it gets past the check of its name to what it holds.
std::string NameFor(const std::string& bytes) {
  std::string name = "fuzzed";
  MayRefuse<std::runtime_error>([&] {
    const std::string folders = FileSource::OfZipBytes(bytes)->Read(std::string(BakedFormat::kBundleFolders));
    name = folders.substr(0, folders.find('\n'));
    for (char& letter : name) letter = letter == '/' ? '_' : static_cast<char>(std::tolower(letter));
  });
  return name + std::string(BakedFormat::kBundleExtension);
}

void ReadArchive(const std::string& bytes) {
  if (const AssetBundleRef bundle = AssetBundle::FromMemory(bytes, NameFor(bytes))) bundle->Manifest();
  if (const AssetBundleRef manifest = AssetBundle::FromMemory(bytes, "GameRes")) manifest->Manifest();
  MayRefuse<std::runtime_error>([&] {
    const auto source = FileSource::OfZipBytes(bytes);
    for (const std::string& path : source->Paths()) source->Read(path);
  });
}

void ReadManifest(std::string_view text) {
  const auto manifest = BundleManifest::Parse(text);
  if (!manifest) return;
  for (const std::string& name : manifest->BundleNames()) {
    for (const std::string& needed : manifest->DependenciesOf(name)) Require(needed != name, "no bundle needs itself");
  }
}

void ReadSpriteIndex(std::string_view text) {
  AssetStore store(std::make_unique<IndexSource>(text));
  for (const std::string& name : store.SpriteNames("")) store.Find<Sprite>(name);
}

/// What comes before a zero is the layout, and the rest a file of pieces for it.
void ReadLayout(std::string_view text) {
  AddPlatformComponents(ComponentTable::Current());
  AddFrameworkComponents(ComponentTable::Current());
  const std::size_t split = text.find('\0');
  MayRefuse<std::runtime_error>([&] {
    PieceLibrary pieces;
    if (split != text.npos) pieces.AddFile(std::string(text.substr(split + 1)), "pieces.xml");
    BuildLayout(text.substr(0, split), "layout.xml", pieces);
  });
}

}  // namespace

std::vector<std::string> Seeds() {
  std::vector<std::string> seeds = {"a.bundle b.bundle c.bundle\nb.bundle c.bundle\nc.bundle\n"};
  for (const std::string_view extension : {BakedFormat::kBundleExtension, std::string_view(".index")}) {
    std::ranges::move(ShippedFiles(extension), std::back_inserter(seeds));
  }
  for (const std::string& xml : ShippedFiles(BakedFormat::kLayoutExtension)) {
    const bool isPieces = xml.find("<pieces") != xml.npos;
    seeds.push_back(isPieces ? R"(<node><use piece="button"/></node>)" + ('\0' + xml) : xml);
  }
  return seeds;
}

void Fuzz(std::string_view bytes) {
  ReadArchive(std::string(bytes));
  ReadManifest(bytes);
  ReadSpriteIndex(bytes);
  if (bytes.starts_with('<')) ReadLayout(bytes);
}
