// The ids that SVG elements bear and refer to.
#pragma once

#include <set>
#include <string>

#include <pugixml.hpp>

namespace baker {

/// Of `root` and everything inside it.
std::set<std::string> IdsDefined(pugi::xml_node root);
std::set<std::string> IdsReferred(pugi::xml_node root);

/// Appends `suffix` to each id defined inside `root`, and to the references to those ids from there.
void MakeIdsUnique(pugi::xml_node root, const std::string& suffix);

}  // namespace baker
