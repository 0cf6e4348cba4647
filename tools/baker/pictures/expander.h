// Turns our additions to SVG (<use piece>, <slot>, <for>, <icon> and the `$` forms) into plain SVG. Only the figures
// of icons are left for later, as <figure name/>, since a picture that is in the cache never needs them.
#pragma once

#include <functional>
#include <string>

#include "baker/pictures/art_library.h"
#include "baker/support/substitution.h"

namespace baker {

/// Attribute values by name, after substitution.
using Attributes = Scope;

Attributes AttributesOf(const SourceNode& element, const Scope& scope);

/// Removes an attribute and answers its value, or `fallback` when it was not given.
std::string TakeAttribute(Attributes& attributes, const std::string& name, const std::string& fallback = {});

/// Calls `body` once per round of a <for>, with the loop's values added to the scope.
void ForEachRound(const SourceNode& loop, const Scope& scope, const std::function<void(const Scope&)>& body);

class Expander {
 public:
  /// `idSuffix` keeps the ids made here apart from those of another expander whose output joins this one's.
  Expander(const ArtLibrary& library, std::string idSuffix) : library_(library), idSuffix_(std::move(idSuffix)) {}

  void ExpandChildren(const SourceNode& parent, const Scope& scope, pugi::xml_node into);

  /// The children of `user` fill the piece's slot.
  void AddPiece(const SourceNode& user, Attributes attributes, const Scope& scope, pugi::xml_node into);
  static void AddIcon(Attributes attributes, pugi::xml_node into);
  /// A group placed by x, y, rotate, scale and flip. Throws at attributes that mean nothing to a group.
  static pugi::xml_node AddGroup(Attributes attributes, pugi::xml_node into);

 private:
  /// A piece that is being expanded: where it was used, and what was in force there.
  struct Call {
    SourceNode user;
    const Scope& scope;
    const Call* outer;
    int depth;
  };

  void Expand(const SourceNode& item, const Scope& scope, pugi::xml_node into);
  void FillSlot(pugi::xml_node into);

  const ArtLibrary& library_;
  std::string idSuffix_;
  const Call* call_ = nullptr;
  int piecesUsed_ = 0;
};

}  // namespace baker
