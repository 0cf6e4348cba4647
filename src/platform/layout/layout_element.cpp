/*
 * Turns XML text into a tree of LayoutElement values that know their file and line, and answers
 * questions about their attributes. pugixml parses the text, then Reader copies its nodes depth
 * first, in written order, since its line count only moves forward. Whatever is wrong, from broken
 * XML to a missing attribute, ends in Fail(), which throws with the place in front of the message.
 */
#include "platform/layout/layout_element.h"

#include <algorithm>

#include <pugixml.hpp>

namespace {

/// Deeper than any real layout, and shallow enough for the stack.
constexpr int kDeepestNesting = 64;

/// Converts elements in the order they were written, counting lines as it goes.
class Reader {
 public:
  Reader(std::string_view xml, const std::string& file) : xml_(xml), file_(file) {}

  LayoutElement At(std::ptrdiff_t offset) {
    const std::size_t end = std::clamp<std::size_t>(offset, counted_, xml_.size());
    line_ += static_cast<int>(std::count(xml_.begin() + counted_, xml_.begin() + end, '\n'));
    counted_ = end;
    return {.file = file_, .line = line_};
  }

  std::vector<LayoutElement> ChildrenOf(const pugi::xml_node& parent, int depth = 0) {
    std::vector<LayoutElement> elements;
    for (const pugi::xml_node& source : parent.children()) {
      // The reference holds through the recursion, which fills vectors of its own; this vector
      // grows only at the next turn.
      LayoutElement& element = elements.emplace_back(At(source.offset_debug()));
      // The parser's default options drop comments and blank text, so what is left besides
      // elements is real text.
      if (source.type() != pugi::node_element) element.Fail("stray text between elements");
      // The outermost elements have depth 0, so 64 levels pass and the 65th fails.
      if (depth >= kDeepestNesting) element.Fail("elements are nested too deeply");
      element.tag = source.name();
      for (const pugi::xml_attribute& attribute : source.attributes()) {
        // pugixml lets a repeated attribute through, and Find() would then see only the first.
        if (element.Find(attribute.name())) element.Fail(std::string(attribute.name()) + " is given twice");
        element.attributes.push_back({attribute.name(), attribute.value()});
      }
      element.children = ChildrenOf(source, depth + 1);
    }
    return elements;
  }

 private:
  std::string_view xml_;
  const std::string& file_;
  std::size_t counted_ = 0;
  int line_ = 1;
};

}  // namespace

std::vector<LayoutElement> LayoutElement::ParseAll(std::string_view xml, const std::string& file) {
  Reader reader(xml, file);
  pugi::xml_document document;
  const pugi::xml_parse_result result =
      document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!result) reader.At(result.offset).Fail(result.description());
  return reader.ChildrenOf(document);
}

// The pointer leads into the attribute list, so it holds only until that list changes. Null means
// absent; an attribute with empty text is still found.
const std::string* LayoutElement::Find(std::string_view name) const {
  const auto found = std::ranges::find(attributes, name, &Attribute::name);
  return found == attributes.end() ? nullptr : &found->value;
}

std::string_view LayoutElement::Get(std::string_view name, std::string_view fallback) const {
  const std::string* const value = Find(name);
  return value ? std::string_view(*value) : fallback;
}

const std::string& LayoutElement::Require(std::string_view name) const {
  const std::string* const value = Find(name);
  if (!value) Fail("<" + tag + "> needs the attribute " + std::string(name));
  return *value;
}

// A replaced attribute keeps its place in the order, and a new one goes to the end.
void LayoutElement::Set(std::string_view name, std::string value) {
  const auto found = std::ranges::find(attributes, name, &Attribute::name);
  if (found == attributes.end()) {
    attributes.push_back({std::string(name), std::move(value)});
  } else {
    found->value = std::move(value);
  }
}

void LayoutElement::AllowOnly(std::initializer_list<std::string_view> names) const {
  for (const Attribute& attribute : attributes) {
    if (std::ranges::find(names, attribute.name) == names.end())
      Fail("<" + tag + "> has no attribute " + attribute.name);
  }
}

void LayoutElement::Fail(const std::string& message) const {
  throw LayoutError(file + ':' + std::to_string(line) + ": " + message);
}
