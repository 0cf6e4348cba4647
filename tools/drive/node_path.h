// Finds the node that a driver's path means.
#pragma once

#include <string_view>

#include "platform/scene/node.h"

/// Of the active nodes whose full path ends as `path` says, the one drawn last; an empty handle when there is none.
Handle<Node> FindByPath(std::string_view path);
