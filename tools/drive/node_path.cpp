/*
 * Compares a path with nodes from its last name upwards through the parents, beginning with the
 * node drawn last.
 */
#include "drive/node_path.h"

#include <ranges>
#include <span>

#include "drive/words.h"
#include "platform/scene/properties.h"
#include "platform/ui/graphics/draw_order.h"

namespace {

constexpr std::string_view kAnyNames = "**";

bool IsCalled(const Node& node, std::string_view name) {
  return name == node.Name() || (name.starts_with('@') && ParseNumber<std::uint32_t>(name.substr(1)) == node.Id());
}

/// Whether the path down to `node`, which is null above the top, ends in `names`.
bool EndsIn(const Node* node, std::span<const std::string_view> names) {
  if (names.empty()) return true;
  const auto earlier = names.first(names.size() - 1);
  if (names.back() == kAnyNames) return EndsIn(node, earlier) || (node && EndsIn(node->ParentNode(), names));
  return node && IsCalled(*node, names.back()) && EndsIn(node->ParentNode(), earlier);
}

}  // namespace

Handle<Node> FindByPath(std::string_view path) {
  const std::vector<std::string_view> names = SplitList(path, '/');
  // EndsIn accepts any node for an empty list.
  if (names.empty()) return {};
  for (Node* node : DrawOrder::Nodes() | std::views::reverse) {
    if (EndsIn(node, names)) return node;
  }
  return {};
}
