/*
 * Works out how many equal-sized items keep a view covered, and brings a container to that number
 * of visible children.
 */
#include "framework/widgets/recycled_items.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

int ItemsToCover(float length, float itemSize) {
  if (itemSize <= 0) throw std::invalid_argument("A recycled item needs a size");
  // The extra item covers a view that starts mid-item: 300 over 100 gives 4.
  return static_cast<int>(std::ceil(length / itemSize)) + 1;
}

std::vector<Handle<Node>> ShowItems(const Handle<Node>& container, const Handle<Node>& prefab, int count) {
  while (container->ChildCount() < count) prefab->Clone(container);
  std::vector<Handle<Node>> items = container->Children();
  for (int i = 0; i < std::ssize(items); ++i) items[i]->SetActive(i < count);
  items.resize(std::max(count, 0));
  return items;
}
