/*
 * Turns a picture's SVG into a PNG by filling in its icon figures and running rsvg-convert on a
 * scratch file, with the cache consulted first. The art library, the figures and the font settings
 * are each prepared on first use and then shared by all threads. Read needs only the library; the
 * figures and fonts are needed when something is really drawn.
 */
#include "baker/pictures/painter.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "baker/pictures/svg_ids.h"
#include "baker/support/io.h"
#include "baker/support/process.h"
#include "baker/support/text.h"
#include "platform/device/temporary_folder.h"

namespace baker {
namespace {

constexpr std::string_view kPackageLock = "package-lock.json";

/// The SVG body of each figure, under each of its names.
std::map<std::string, std::string> ReadFigures(const fs::path& file) {
  const auto set = nlohmann::json::parse(ReadFile(file));
  std::map<std::string, std::string> figures;
  for (const auto& [name, figure] : set.at("icons").items()) figures[name] = figure.at("body");
  // Runs after the icons, since an alias copies the body of its parent. As `emplace` keeps what is
  // there, an icon wins over an alias of the same name.
  for (const auto& [name, alias] : set.at("aliases").items()) figures.emplace(name, figures[alias.at("parent")]);
  return figures;
}

/// Writes fontconfig settings that know our typefaces and none of the machine's, and answers their path.
fs::path WriteFontSettings(const fs::path& fonts, const fs::path& folder) {
  pugi::xml_document document;
  pugi::xml_node settings = document.append_child("fontconfig");
  settings.append_child("dir").text() = fs::absolute(fonts).c_str();
  settings.append_child("cachedir").text() = folder.c_str();
  const std::string text = ToText(settings);
  // Named after its content, so different settings never overwrite each other.
  const fs::path file = folder / (Md5(text) + ".conf");
  WriteFile(file, text);
  return file;
}

// Nothing runs until the first `get`, which does the work in the calling thread while other
// callers wait. An exception is kept too, and thrown again at each later `get`.
template <class Make>
auto Lazily(Make make) {
  return std::async(std::launch::deferred, std::move(make)).share();
}

}  // namespace

// The deferred work captures `this`, so a painter must stay at the address where it was built. The
// digest is read at once and relies on `studio_` being initialised before it.
Painter::Painter(fs::path studio, Cache& cache)
    : studio_(std::move(studio)),
      cache_(cache),
      packagesDigest_(Md5(ReadFile(studio_ / kPackageLock))),
      art_(Lazily([this] { return std::make_unique<ArtLibrary>(ArtFiles(), nullptr); })),
      figures_(Lazily([this] { return ReadFigures(studio_ / "node_modules/@iconify-json/noto/icons.json"); })),
      fontSettings_(Lazily([this] {
        return WriteFontSettings(studio_ / "node_modules/@expo-google-fonts", cache_.Folder() / "fonts");
      })) {}

std::vector<fs::path> Painter::ArtFiles() const {
  std::vector<fs::path> files = ListFiles(studio_ / "Art");
  std::erase_if(files, [](const fs::path& file) { return file.extension() != ".svg"; });
  return files;
}

std::vector<fs::path> Painter::SharedSources() const {
  std::vector<fs::path> files = ArtFiles();
  files.push_back(studio_ / kPackageLock);
  return files;
}

std::vector<Picture> Painter::Read(const std::vector<fs::path>& files) const {
  return ReadPictures(files, *art_.get());
}

// The SVG already contains its expanded pieces, so its text covers changes to them. Icons appear
// in it only by name and typefaces not at all, which is why the digest of the package lock is part
// of the key.
std::string Painter::RecipeOf(const Picture& picture) const { return "picture " + Md5(packagesDigest_ + picture.svg); }

std::string Painter::Paint(const Picture& picture) const {
  return Blaming(picture.place, [&] {
    return cache_.Get(RecipeOf(picture), [&] {
      const TemporaryFolder scratch;
      const fs::path file = scratch.Path() / (picture.name + ".svg");
      WriteFile(file, WithFigures(picture.svg));
      return PaintFile(file);
    });
  });
}

std::string Painter::PaintFile(const fs::path& svg) const {
  const fs::path png = fs::path(svg).replace_extension(".png");
  // The variable is set through `env` for the child alone, so this process's environment stays
  // untouched while other threads work. The PNG is written next to the SVG, under the same stem.
  RunProgram({"env", "FONTCONFIG_FILE=" + fontSettings_.get().string(), "rsvg-convert", "--output", png, svg});
  return ReadFile(png);
}

std::string Painter::WithFigures(const std::string& svg) const {
  pugi::xml_document document;
  document.load_string(svg.c_str());
  int count = 0;
  // The nodes are all collected before the loop starts, so renaming them to `g` does not disturb
  // it. The `transform` stays on the element and places the figure put inside.
  for (const pugi::xpath_node& found : document.select_nodes("//figure")) {
    pugi::xml_node group = found.node();
    const std::string name = group.attribute("name").value();
    const auto figure = figures_.get().find(name);
    if (figure == figures_.get().end()) throw std::runtime_error(fmt::format("unknown icon \"{}\"", name));
    group.set_name("g");
    group.remove_attribute("name");
    group.append_buffer(figure->second.data(), figure->second.size());
    // An icon used twice brings the same ids twice; the suffixes "-figure1" and "-figure2" keep
    // them apart.
    MakeIdsUnique(group, fmt::format("-figure{}", ++count));
  }
  return ToText(document);
}

}  // namespace baker
