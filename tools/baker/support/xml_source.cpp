/*
 * Loads an XML file and keeps its text beside the parsed tree, so that a node's offset can be
 * turned into a line.
 */
#include "baker/support/xml_source.h"

#include <set>
#include <sstream>

#include "baker/support/io.h"
#include "baker/support/text.h"

namespace baker {

// file_ is declared before text_ and so is set first; ReadFile must use it, as `file` has been
// moved from.
XmlSource::XmlSource(fs::path file) : file_(std::move(file)), text_(ReadFile(file_)) {
  // load_buffer parses a copy, which leaves text_ as it was for LineAt to count in.
  const pugi::xml_parse_result result = document_.load_buffer(text_.data(), text_.size());
  if (!result) throw BakeError({file_, LineAt(text_, result.offset)}, result.description());

  // The parser lets a repeated attribute pass.
  ForEachNode(document_, [&](pugi::xml_node node) {
    std::set<std::string_view> names;
    for (const pugi::xml_attribute attribute : node.attributes()) {
      if (!names.insert(attribute.name()).second) {
        throw BakeError(PlaceOf(node), std::string("attribute \"") + attribute.name() + "\" is given twice");
      }
    }
  });
}

SourcePlace XmlSource::PlaceOf(pugi::xml_node node) const { return {file_, LineAt(text_, node.offset_debug())}; }

std::string ToText(pugi::xml_node node) {
  std::ostringstream text;
  node.print(text, "", pugi::format_raw);
  return text.str();
}

}  // namespace baker
