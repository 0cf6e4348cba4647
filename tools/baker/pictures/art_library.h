// The pieces and definitions that pictures draw on: the studio's under content/Art, and on top of them a sheet's own.
#pragma once

#include <list>
#include <map>
#include <string>
#include <vector>

#include "baker/support/xml_source.h"

namespace baker {

/// An element together with the file that it stands in.
struct SourceNode {
  const XmlSource* source;
  pugi::xml_node node;

  SourcePlace Place() const { return source->PlaceOf(node); }
};

class ArtLibrary {
 public:
  /// Gathers the <piece> and <defs> elements at the top of `files`. They hide those of the same name in `outer`.
  ArtLibrary(const std::vector<fs::path>& files, const ArtLibrary* outer);

  const std::list<XmlSource>& Sources() const { return sources_; }

  /// Throws when there is none.
  SourceNode Piece(const std::string& name) const;

  /// Copies into `svg` the definitions that it needs, and no others, so that changing one redraws only its users.
  /// Throws at a reference to an unknown id, which the renderer would pass over in silence.
  void AddDefinitionsTo(pugi::xml_node svg) const;

 private:
  void AddPieces(const XmlSource& source);
  void AddDefinitions(const XmlSource& source);
  pugi::xml_node Definition(const std::string& id) const;

  const ArtLibrary* outer_;
  std::list<XmlSource> sources_;
  std::map<std::string, SourceNode> pieces_;
  pugi::xml_document expanded_;
  std::map<std::string, pugi::xml_node> definitions_;
};

}  // namespace baker
