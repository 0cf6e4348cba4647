/*
 * Indexes pieces by name and definitions by id, and hands out the ones that a picture asks for. A
 * lookup tries this library first and then the outer one, which is not owned and must outlive it.
 * The indexes point into the sources and the expanded document, so these have to stay in place as
 * long as the library is used.
 */
#include "baker/pictures/art_library.h"

#include <fmt/core.h>

#include "baker/pictures/expander.h"
#include "baker/pictures/svg_ids.h"

namespace baker {

ArtLibrary::ArtLibrary(const std::vector<fs::path>& files, const ArtLibrary* outer) : outer_(outer) {
  // All pieces are gathered before any definition is expanded, so a definition may use a piece
  // from a later file. The list keeps each source at its address, which the pieces point to.
  for (const fs::path& file : files) AddPieces(sources_.emplace_back(file));
  for (const XmlSource& source : sources_) AddDefinitions(source);
}

SourceNode ArtLibrary::Piece(const std::string& name) const {
  if (const auto piece = pieces_.find(name); piece != pieces_.end()) return piece->second;
  if (outer_) return outer_->Piece(name);
  throw std::runtime_error(fmt::format("unknown piece \"{}\"", name));
}

void ArtLibrary::AddDefinitionsTo(pugi::xml_node svg) const {
  std::set<std::string> present = IdsDefined(svg);
  std::set<std::string> wanted = IdsReferred(svg);
  pugi::xml_node defs = svg.prepend_child("defs");
  // If the picture refers to a, and a to b, then a is copied first and puts b among the wanted.
  // Ids already present are skipped, so definitions that refer to each other in a circle still
  // come to an end.
  while (!wanted.empty()) {
    const std::string id = wanted.extract(wanted.begin()).value();
    if (present.contains(id)) continue;
    const pugi::xml_node copy = defs.append_copy(Definition(id));
    present.merge(IdsDefined(copy));
    wanted.merge(IdsReferred(copy));
  }
}

void ArtLibrary::AddPieces(const XmlSource& source) {
  for (const pugi::xml_node node : source.Root().children("piece")) {
    const auto [piece, isNew] = pieces_.emplace(node.attribute("name").value(), SourceNode{&source, node});
    if (!isNew) {
      throw BakeError(source.PlaceOf(node), fmt::format("piece \"{}\" is already defined at {}", piece->first,
                                                        piece->second.Place().ToString()));
    }
  }
}

void ArtLibrary::AddDefinitions(const XmlSource& source) {
  if (!IsNamed(source.Root(), "sheet")) return;
  Expander expander(*this, source.File().stem());
  for (const pugi::xml_node node : source.Root().children("defs")) {
    const pugi::xml_node defs = expanded_.append_child("defs");
    expander.ExpandChildren({&source, node}, {}, defs);
    for (const pugi::xml_node definition : defs.children()) {
      const std::set<std::string> ids = IdsDefined(definition);
      if (ids.empty()) throw BakeError(source.PlaceOf(node), fmt::format("a <{}> has no id", definition.name()));
      // Each id leads to the whole element directly under <defs>, so a reference to one inside it
      // brings all of it along.
      for (const std::string& id : ids) {
        if (!definitions_.emplace(id, definition).second) {
          throw BakeError(source.PlaceOf(node), fmt::format("id \"{}\" is already defined", id));
        }
      }
    }
  }
}

pugi::xml_node ArtLibrary::Definition(const std::string& id) const {
  if (const auto definition = definitions_.find(id); definition != definitions_.end()) return definition->second;
  if (outer_) return outer_->Definition(id);
  throw std::runtime_error(fmt::format("unknown id \"#{}\"", id));
}

}  // namespace baker
