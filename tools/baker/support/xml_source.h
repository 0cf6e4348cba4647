// An XML source file whose nodes can say where they stand in it.
#pragma once

#include <string>

#include <pugixml.hpp>

#include "baker/support/bake_error.h"

namespace baker {

class XmlSource {
 public:
  /// Throws when the file is not well-formed.
  explicit XmlSource(fs::path file);

  const fs::path& File() const { return file_; }
  const std::string& Text() const { return text_; }
  pugi::xml_node Root() const { return document_.document_element(); }
  SourcePlace PlaceOf(pugi::xml_node node) const;

 private:
  fs::path file_;
  std::string text_;
  pugi::xml_document document_;
};

/// Calls `visit` for `node` and everything inside it, parents first.
template <class Visit>
void ForEachNode(pugi::xml_node node, Visit&& visit) {
  visit(node);
  for (const pugi::xml_node child : node.children()) ForEachNode(child, visit);
}

inline bool IsNamed(pugi::xml_node node, std::string_view name) { return node.name() == name; }

std::string ToText(pugi::xml_node node);

}  // namespace baker
