/*
 * Collects and renames ids in an SVG tree. References are found by searching attribute text, and
 * one visitor serves both for listing them and for rewriting them in place.
 */
#include "baker/pictures/svg_ids.h"

#include "baker/support/xml_source.h"

namespace baker {
namespace {

/// Hands each id that an attribute refers to, as "url(#id)" or as a link, to `visit`, which may change it.
template <class Visit>
void VisitReferences(pugi::xml_attribute attribute, Visit& visit) {
  const bool isLink = std::string_view(attribute.name()).ends_with("href");
  const std::string_view opening = isLink ? "#" : "url(#";
  std::string value = attribute.value();
  // The search resumes at the start of the id just handled, so "url(#a) url(#b)" yields both. An
  // id without a closing bracket, as in a link, runs to the end of the value.
  for (std::size_t start = value.find(opening); start != value.npos; start = value.find(opening, start)) {
    start += opening.size();
    const std::size_t length = std::min(value.find(')', start), value.size()) - start;
    std::string id = value.substr(start, length);
    visit(id);
    value.replace(start, length, id);
  }
  if (value != attribute.value()) attribute = value.c_str();
}

template <class Visit>
void VisitReferences(pugi::xml_node root, Visit visit) {
  ForEachNode(root, [&](pugi::xml_node node) {
    for (const pugi::xml_attribute attribute : node.attributes()) VisitReferences(attribute, visit);
  });
}

}  // namespace

std::set<std::string> IdsDefined(pugi::xml_node root) {
  std::set<std::string> ids;
  ForEachNode(root, [&](pugi::xml_node node) {
    if (const pugi::xml_attribute id = node.attribute("id")) ids.insert(id.value());
  });
  return ids;
}

std::set<std::string> IdsReferred(pugi::xml_node root) {
  std::set<std::string> ids;
  VisitReferences(root, [&](const std::string& id) { ids.insert(id); });
  return ids;
}

// Definitions are renamed in a first pass, since a reference may stand before its definition. With
// "-2", an inner "a" becomes "a-2" and "url(#a)" becomes "url(#a-2)". The id of `root` itself
// stays, as do references to ids not defined inside.
void MakeIdsUnique(pugi::xml_node root, const std::string& suffix) {
  std::set<std::string> renamed;
  ForEachNode(root, [&](pugi::xml_node node) {
    pugi::xml_attribute id = node.attribute("id");
    if (!id || node == root) return;
    renamed.insert(id.value());
    id = (id.value() + suffix).c_str();
  });
  VisitReferences(root, [&](std::string& id) {
    if (renamed.contains(id)) id += suffix;
  });
}

}  // namespace baker
