#include "baker/layouts.h"

#include <map>
#include <memory>
#include <optional>
#include <set>

#include "baker/support/bake_error.h"
#include "baker/support/io.h"
#include "baker/support/text.h"
#include "platform/assets/baked_format.h"
#include "platform/layout/pieces.h"

namespace baker {
namespace {

constexpr std::string_view kAddressSeparators = " ,;\t\r\n";

bool IsLayout(const fs::path& file) {
  return file.extension() == BakedFormat::kLayoutExtension && *file.begin() != BakedFormat::kPiecesFolder;
}

/// Everything that an address in a layout may stand for, and the pieces that layouts share.
class Baked {
 public:
  Baked(const fs::path& output, const FileDigests& loose) {
    for (const auto& [file, digest] : loose) {
      const fs::path path = file;
      const fs::path folder = path.parent_path();
      if (*path.begin() == BakedFormat::kPiecesFolder) continue;
      tops_.insert(path.begin()->string());
      addresses_.insert(file);
      addresses_.insert((folder / path.stem()).string());
      for (fs::path above = folder; !above.empty(); above = above.parent_path()) addresses_.insert(above.string());
      if (path.filename() == BakedFormat::kSpriteIndex) {
        for (const std::string& line : Words(ReadFile(output / file), "\n")) {
          addresses_.insert((folder / Words(line).front()).string());
        }
      }
    }
  }

  /// A word of an attribute that begins with a top folder of the assets, as "CommonAssets/Sprite/Kit/Panel" does.
  bool IsAddress(std::string_view word) const {
    const std::size_t slash = word.find('/');
    return slash != word.npos && tops_.contains(std::string(word.substr(0, slash)));
  }

  bool Has(const std::string& address) const { return addresses_.contains(address); }

 private:
  std::set<std::string> tops_;
  std::set<std::string> addresses_;
};

/// A layout's fault as the baker words faults.
BakeError AsBakeError(const LayoutError& error) {
  const std::string text = error.what();
  const std::size_t line = text.find(':');
  const std::size_t message = line == text.npos ? text.npos : text.find(": ", line + 1);
  if (message == text.npos) return BakeError({}, text);
  const std::string place = text.substr(0, message);
  return BakeError({place.substr(0, line), std::stoi(place.substr(line + 1))}, text.substr(message + 2));
}

void CheckAddresses(const LayoutElement& element, const Baked& baked, const std::string& layout) {
  for (const LayoutElement::Attribute& attribute : element.attributes) {
    for (const std::string& word : Words(attribute.value, kAddressSeparators)) {
      if (!baked.IsAddress(word) || baked.Has(word)) continue;
      const std::string within = element.file == layout ? "" : " (in " + layout + ")";
      throw BakeError({element.file, element.line}, attribute.name + " names \"" + word +
                                                        "\", but no picture, layout, sound or font is there" + within);
    }
  }
  for (const LayoutElement& child : element.children) CheckAddresses(child, baked, layout);
}

}  // namespace

std::vector<Job> LayoutChecks(const BakeSettings& settings, const fs::path& output, const FileDigests& loose) {
  const std::vector<fs::path> sources = ListFiles(settings.content);
  std::string stamp;
  for (const auto& [file, digest] : loose) stamp += digest;

  // Pieces are read once for all layouts, and a fault in them is the fault of every layout. As in the game, a file of
  // pieces of the content laid over the game's takes the place of the game's file of that name.
  std::map<fs::path, fs::path> pieceFiles;
  for (const fs::path& folder : {settings.studio, settings.content}) {
    for (const fs::path& source : ListFiles(folder / BakedFormat::kPiecesFolder)) {
      if (source.extension() == BakedFormat::kLayoutExtension) pieceFiles[source.filename()] = source;
    }
  }
  const auto pieces = std::make_shared<PieceLibrary>();
  std::optional<BakeError> piecesFault;
  try {
    for (const auto& [name, source] : pieceFiles) pieces->AddFile(ReadFile(source), source.string());
  } catch (const LayoutError& error) {
    piecesFault = AsBakeError(error);
  }

  // Content laid over the game's may name the game's assets, which this bake does not see.
  const bool isWhole = fs::equivalent(settings.content, settings.studio);
  const auto baked = std::make_shared<Baked>(output, loose);
  std::vector<Job> jobs;
  for (const fs::path& source : sources) {
    if (!IsLayout(source.lexically_relative(settings.content))) continue;
    const auto check = [=] {
      if (piecesFault) throw *piecesFault;
      try {
        const LayoutElement layout = pieces->Expand(ReadFile(source), source.string());
        if (isWhole) CheckAddresses(layout, *baked, source.string());
      } catch (const LayoutError& error) {
        throw AsBakeError(error);
      }
      return BakedFiles();
    };
    jobs.push_back({"checking " + source.string(), stamp, check});
  }
  return jobs;
}

}  // namespace baker
