// What the recycling list and the reel share: keeping just enough copies of an item in a container.
#pragma once

#include <vector>

#include "platform/scene/node.h"

/// How many items cover `length` wherever they stand. Throws std::invalid_argument for an item without a size.
int ItemsToCover(float length, float itemSize);

/// Shows and answers the first `count` children, copying `prefab` to make up the number, and hides the others.
std::vector<Handle<Node>> ShowItems(const Handle<Node>& container, const Handle<Node>& prefab, int count);
