// Remembers, across runs, that something was done once.
#pragma once

#include <string>

namespace ThingChecker {

bool ThingIsDo(const std::string& key);
void AddDoting(const std::string& key, std::string data = {}, bool isSave = true);
void Save();

}  // namespace ThingChecker
