// The shared pieces of layouts, and the expansion of `use`, `repeat`, `edit` and `if` into plain nodes and components.
// docs/layouts.md describes the format.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/layout/layout_element.h"

class PieceLibrary {
 public:
  /// Takes in a file of the form <pieces><piece name="...">...</piece>...</pieces>. Throws LayoutError.
  void AddFile(std::string_view xml, const std::string& file);
  void Add(const LayoutElement& piece);

  /// Null for an unknown name.
  const LayoutElement* Find(std::string_view name) const;

  /// The one root node of a layout file, with everything expanded. Throws LayoutError.
  LayoutElement Expand(std::string_view xml, const std::string& file) const;

 private:
  std::map<std::string, LayoutElement, std::less<>> pieces_;
};
