// Walking, searching and destroying the children of a node. A node that is not live counts as childless.
#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/callback.h"
#include "platform/scene/node.h"

using NodeTest = std::function<bool(const Handle<Node>&)>;

namespace TransformExtensions {

/// Destroys the children that pass `filter`, or all, from the last to the first: at once, or after `delay` seconds.
void DestroyChilds(const Handle<Node>& go, float delay = 0, const NodeTest& filter = {});
inline void DestroyChilds(const Handle<Node>& go, const NodeTest& filter) { DestroyChilds(go, 0, filter); }

/// Calls `action(i, child)` for i from 0 over a snapshot, so the action may move or destroy children.
void OprationChilds(const Handle<Node>& go, const Callback<int, Handle<Node>>& action, bool isReverse = false);

/// Calls `action(T&)` for every T on and below `go`, depth first, and lists the results if there are any.
template <class T, class Action>
auto DepthForeach(const Handle<Node>& go, Action&& action, bool includeInactive = true) {
  const auto found =
      go ? go->GetAllInTree<T>(includeInactive ? Search::All : Search::ActiveOnly) : std::vector<Handle<T>>();
  using Result = std::decay_t<std::invoke_result_t<Action, T&>>;
  if constexpr (std::is_void_v<Result>) {
    for (const Handle<T>& component : found) {
      if (component) action(*component);
    }
  } else {
    std::vector<Result> results;
    for (const Handle<T>& component : found) {
      if (component) results.push_back(action(*component));
    }
    return results;
  }
}

/// The children that pass every test, from the LAST to the first.
template <std::predicate<const Handle<Node>&>... Tests>
std::vector<Handle<Node>> GetChilds(const Handle<Node>& go, const Tests&... condtions) {
  std::vector<Handle<Node>> passed;
  OprationChilds(
      go,
      [&](int, Handle<Node> child) {
        if ((condtions(child) && ...)) passed.push_back(child);
      },
      /*isReverse=*/true);
  return passed;
}

/// The LAST child that passes every test.
template <std::predicate<const Handle<Node>&>... Tests>
Handle<Node> GetChild(const Handle<Node>& go, const Tests&... condtions) {
  const std::vector<Handle<Node>> passed = GetChilds(go, condtions...);
  return passed.empty() ? nullptr : passed.front();
}

/// The child at `index`; beyond the last, one new active copy of `prefab`.
Handle<Node> GetChild(const Handle<Node>& go, int index, const Handle<Node>& prefab);
Handle<Node> GetLastChild(const Handle<Node>& go);

/// The names from just below `target`, or from the top, down to `transform`, joined by '/'.
std::string GetTreePath(const Handle<Node>& transform, const Handle<Node>& target = {});
/// Calls `action(path below root, node)` for everything below `root`, breadth first.
void ForeachChilsTree(const Handle<Node>& root, const Callback<const std::string&, Handle<Node>>& action);

}  // namespace TransformExtensions
