// Readable names of C++ types, for log lines and keys.
#pragma once

#include <string>
#include <typeinfo>

/// The name as source code spells it, with its namespaces.
std::string TypeName(const std::type_info& type);
