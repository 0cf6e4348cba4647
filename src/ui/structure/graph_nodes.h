// Records for trees and for graphs of joints. A node owns those below it; the links upward are weak.
#pragma once

#include <memory>
#include <utility>
#include <vector>

template <class T>
struct TreeNode {
  TreeNode() = default;
  /// The caller adds the node to the parent's children.
  explicit TreeNode(T data, std::weak_ptr<TreeNode> parentNode = {})
      : nodeData(std::move(data)), parent(std::move(parentNode)) {}

  T nodeData{};
  std::weak_ptr<TreeNode> parent;
  std::vector<std::shared_ptr<TreeNode>> childs;
};

template <class T>
struct JointNode {
  JointNode() = default;
  explicit JointNode(T data) : nodeData(std::move(data)) {}

  std::vector<std::weak_ptr<JointNode>> up;
  T nodeData{};
  std::vector<std::shared_ptr<JointNode>> down;
};
