/*
 * Reads <svg> and <sheet> files into pictures, each with its measures and a finished SVG text in
 * which only icon figures are still open. ReadPictures opens a file, ReadSprites walks a sheet and
 * its loops, and ReadPicture builds one picture. Attributes travel as one map from which each step
 * takes its own; what is left goes to the Expander, which throws at names it does not know. A
 * setting must therefore be taken out before drawing starts.
 */
#include "baker/pictures/picture.h"

#include <cmath>

#include <fmt/core.h>

#include "baker/pictures/expander.h"
#include "baker/support/text.h"

namespace baker {
namespace {

/// The largest texture that every GL ES device of note can hold.
constexpr int kMaxPixels = 4096;

std::vector<float> Numbers(const std::string& text) {
  std::vector<float> numbers;
  for (const std::string& word : Words(text)) numbers.push_back(static_cast<float>(ToNumber(word)));
  return numbers;
}

// `width` and `height` win over `size`, and a single number counts for both sides: "64" is 64 by
// 64, while size "64 32" with width 100 is 100 by 32. All three are taken before the check, so
// none is left over for the group.
Vec2 TakeSize(Attributes& attributes) {
  const std::vector<float> size = Numbers(TakeAttribute(attributes, "size"));
  const std::vector<float> width = Numbers(TakeAttribute(attributes, "width"));
  const std::vector<float> height = Numbers(TakeAttribute(attributes, "height"));
  if (size.empty() && (width.empty() || height.empty())) throw std::runtime_error("a sprite needs a size");
  return {width.empty() ? size.front() : width.front(), height.empty() ? size.back() : height.front()};
}

Insets ToBorder(const std::string& text, Vec2 size) {
  const std::vector<float> sides = Numbers(text);
  if (sides.size() != 1 && sides.size() != 2 && sides.size() != 4) {
    throw std::runtime_error("border takes one, two or four numbers");
  }
  // Repeats the given numbers until there are four: "4" becomes 4 4 4 4, and "4 8" becomes 4 8 4
  // 8. Three numbers would not repeat evenly, so they are refused above.
  const auto side = [&](std::size_t index) { return sides[index % sides.size()]; };
  const Insets border{side(0), side(1), side(2), side(3)};
  if (border.left + border.right > size.x || border.top + border.bottom > size.y) {
    throw std::runtime_error("the border is larger than the sprite");
  }
  return border;
}

PictureFormat ToFormat(const std::string& text) {
  if (text == "atlas") return PictureFormat::Atlas;
  if (text == "page") return PictureFormat::Page;
  if (text == "texture") return PictureFormat::Texture;
  if (text == "jpeg") return PictureFormat::Jpeg;
  throw std::runtime_error("format must be \"atlas\", \"page\", \"texture\" or \"jpeg\"");
}

int ToPixels(float units, double pixelsPerUnit) {
  // Rounds to the nearest pixel. At 2 pixels per unit, 10.25 units make 21 pixels, 0.2 units round
  // to 0 and throw, and 2048 units are the most that fit.
  const long pixels = std::lround(units * pixelsPerUnit);
  if (pixels < 1 || pixels > kMaxPixels) {
    throw std::runtime_error(fmt::format("a side of {} pixels is outside 1 to {}", pixels, kMaxPixels));
  }
  return static_cast<int>(pixels);
}

/// Starts the document, and answers the element to draw in.
pugi::xml_node BeginSvg(pugi::xml_document& document, const Picture& picture, const std::string& viewBox) {
  pugi::xml_node svg = document.append_child("svg");
  svg.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
  svg.append_attribute("xmlns:xlink") = "http://www.w3.org/1999/xlink";
  svg.append_attribute("width") = picture.pixelWidth;
  svg.append_attribute("height") = picture.pixelHeight;
  svg.append_attribute("viewBox") =
      (viewBox.empty() ? fmt::format("0 0 {} {}", picture.size.x, picture.size.y) : viewBox).c_str();
  // Without a `viewBox` the drawing is stretched to the rounded pixel size, so 20.5 pixels' worth
  // of drawing fills all 21. With one, it keeps its proportions, covers the sprite and loses what
  // sticks out: "0 0 100 50" on a square sprite loses 25 units at the left and at the right.
  svg.append_attribute("preserveAspectRatio") = viewBox.empty() ? "none" : "xMidYMid slice";
  svg.append_attribute("font-family") = "Lilita One";
  return svg;
}

/// Makes a sprite's `icon` into the attributes of an <icon> that fills it, but for the margin.
Attributes CentredIcon(Attributes attributes, Vec2 size) {
  const double margin = ToNumber(TakeAttribute(attributes, "margin", "0"));
  attributes["name"] = TakeAttribute(attributes, "icon");
  // The shorter side decides: a 100 by 60 sprite with margin 5 gets an icon of size 50 at 50, 30.
  // An `x` or `y` given on the sprite is kept, as `emplace` does not replace it.
  attributes["size"] = fmt::format("{}", std::min(size.x, size.y) - 2 * margin);
  attributes.emplace("x", fmt::format("{}", size.x / 2));
  attributes.emplace("y", fmt::format("{}", size.y / 2));
  return attributes;
}

Picture ReadPicture(const SourceNode& sprite, Attributes attributes, Scope scope, const ArtLibrary& library) {
  // Namespace declarations would otherwise reach AddGroup, which refuses them.
  std::erase_if(attributes, [](const auto& attribute) { return attribute.first.starts_with("xmlns"); });
  Picture picture{.name = TakeAttribute(attributes, "name"), .place = sprite.Place(), .size = TakeSize(attributes)};
  CheckAssetName(picture.name);
  picture.border = ToBorder(TakeAttribute(attributes, "border", "0"), picture.size);
  picture.format = ToFormat(TakeAttribute(attributes, "format", "atlas"));
  // On a sprite, `scale` means pixels per unit and is used up here, so it never scales the drawing
  // within its group.
  const double pixelsPerUnit = ToNumber(TakeAttribute(attributes, "scale", "2"));
  picture.pixelWidth = ToPixels(picture.size.x, pixelsPerUnit);
  picture.pixelHeight = ToPixels(picture.size.y, pixelsPerUnit);

  // Lets the drawing refer to its own name and size, also inside the pieces it uses, since their
  // scope starts as a copy of this one.
  scope["name"] = picture.name;
  scope["width"] = fmt::format("{}", picture.size.x);
  scope["height"] = fmt::format("{}", picture.size.y);

  pugi::xml_document document;
  const pugi::xml_node svg = BeginSvg(document, picture, TakeAttribute(attributes, "viewBox"));
  Expander expander(library, "");
  // `piece` goes before `icon`; when both are given, the icon is passed on as an attribute of the
  // piece.
  if (attributes.contains("piece")) {
    expander.AddPiece(sprite, std::move(attributes), scope, svg);
  } else if (attributes.contains("icon")) {
    // The children come first, so the icon is painted over them.
    expander.ExpandChildren(sprite, scope, svg);
    Expander::AddIcon(CentredIcon(std::move(attributes), picture.size), svg);
  } else {
    expander.ExpandChildren(sprite, scope, Expander::AddGroup(std::move(attributes), svg));
  }
  library.AddDefinitionsTo(svg);
  picture.svg = ToText(svg);
  return picture;
}

/// Reads the sprites among the children of a <sheet>, or of a <for> in one.
void ReadSprites(const SourceNode& parent, const Scope& scope, const ArtLibrary& library,
                 std::vector<Picture>& pictures) {
  for (const pugi::xml_node node : parent.node.children()) {
    const SourceNode child{parent.source, node};
    Blaming(child.Place(), [&] {
      if (IsNamed(node, "sprite")) {
        Attributes attributes = AttributesOf(child, scope);
        // Defaults come from the root and not from `parent`, which may be a <for>. They are
        // substituted anew for each sprite, so they can use the values of the current round.
        Attributes defaults = AttributesOf({parent.source, parent.source->Root()}, scope);
        // TakeSize prefers `width` and `height`, so those of the sheet would beat the sprite's own
        // `size`: a sprite of size 32 on a sheet 64 wide and high would come out at 64.
        if (attributes.contains("size")) {
          defaults.erase("width");
          defaults.erase("height");
        }
        // `merge` adds only the names that the sprite has not set itself.
        attributes.merge(defaults);
        pictures.push_back(ReadPicture(child, std::move(attributes), scope, library));
      } else if (IsNamed(node, "for")) {
        ForEachRound(child, scope, [&](const Scope& round) { ReadSprites(child, round, library, pictures); });
      } else if (!IsNamed(node, "piece") && !IsNamed(node, "defs")) {
        throw std::runtime_error("a sheet holds only <sprite>, <for>, <piece> and <defs>");
      }
    });
  }
}

// Covers all files of one ReadPictures call, and blames the later sprite while naming the place of
// the first.
void CheckNamesDiffer(const std::vector<Picture>& pictures) {
  std::map<std::string, SourcePlace> places;
  for (const Picture& picture : pictures) {
    if (const auto [first, isNew] = places.emplace(picture.name, picture.place); !isNew) {
      throw BakeError(picture.place,
                      fmt::format("sprite \"{}\" is already defined at {}", picture.name, first->second.ToString()));
    }
  }
}

}  // namespace

std::vector<Picture> ReadPictures(const std::vector<fs::path>& files, const ArtLibrary& studio) {
  std::vector<Picture> pictures;
  for (const fs::path& file : files) {
    // The nodes read below belong to this library, which ends with the round; a picture keeps its
    // drawing as text and so does not depend on them.
    const ArtLibrary library({file}, &studio);
    const XmlSource& source = library.Sources().front();
    const SourceNode root{&source, source.Root()};
    Blaming(root.Place(), [&] {
      if (IsNamed(root.node, "sheet")) return ReadSprites(root, {}, library, pictures);
      if (!IsNamed(root.node, "svg")) throw std::runtime_error("a picture source is an <svg> or a <sheet>");
      Attributes attributes = AttributesOf(root, {});
      // A lone <svg> is called after its file, even if it has a `name` of its own.
      attributes["name"] = file.stem();
      pictures.push_back(ReadPicture(root, std::move(attributes), {}, library));
    });
  }
  CheckNamesDiffer(pictures);
  return pictures;
}

}  // namespace baker
