/*
 * Visits, destroys and names the nodes below a node. Destroying children and walking a whole tree
 * both go through OprationChilds; the tree walk feeds it from a queue, while a path is built by
 * recursion up the parents.
 */
#include "framework/nodes/children.h"

#include <algorithm>
#include <deque>

#include "framework/nodes/util.h"

namespace TransformExtensions {

void DestroyChilds(const Handle<Node>& go, float delay, const NodeTest& filter) {
  const auto destroy = [&](int, Handle<Node> child) {
    if (filter && !filter(child)) return;
    if (delay > 0) return child->DestroyAfter(delay);
    child->Destroy();
  };
  OprationChilds(go, destroy, /*isReverse=*/true);
}

void OprationChilds(const Handle<Node>& go, const Callback<int, Handle<Node>>& action, bool isReverse) {
  if (!go) return;
  std::vector<Handle<Node>> children = go->Children();
  if (isReverse) std::ranges::reverse(children);
  // The index follows the visiting order, so in reverse 0 is the last child. A child that has died
  // meanwhile is skipped but uses up its index.
  for (int i = 0; i < std::ssize(children); ++i) {
    if (children[i]) action(i, children[i]);
  }
}

Handle<Node> GetChild(const Handle<Node>& go, int index, const Handle<Node>& prefab) {
  if (!go) return {};
  if (index < go->ChildCount()) return go->Child(index);
  return prefab ? Util::CreateObj(prefab, go) : nullptr;
}

Handle<Node> GetLastChild(const Handle<Node>& go) {
  return go && go->ChildCount() > 0 ? go->Child(go->ChildCount() - 1) : nullptr;
}

std::string GetTreePath(const Handle<Node>& transform, const Handle<Node>& target) {
  if (!transform || transform == target) return {};
  const Handle<Node> parent = transform->Parent();
  // For C under B under the target A this gives "B/C".
  return parent && parent != target ? GetTreePath(parent, target) + "/" + transform->Name() : transform->Name();
}

void ForeachChilsTree(const Handle<Node>& root, const Callback<const std::string&, Handle<Node>>& action) {
  std::deque<std::pair<std::string, Handle<Node>>> queue;
  const auto enqueueChildren = [&](const Handle<Node>& node, const std::string& prefix) {
    OprationChilds(node, [&](int, Handle<Node> child) { queue.emplace_back(prefix + child->Name(), child); });
  };
  for (enqueueChildren(root, ""); !queue.empty(); queue.pop_front()) {
    // Adding at a deque's end leaves these references valid, but popping does not, so the pop
    // comes last. Children are read after the action, so those it adds are visited too.
    const auto& [path, node] = queue.front();
    if (node) action(path, node);
    enqueueChildren(node, path + "/");
  }
}

}  // namespace TransformExtensions
