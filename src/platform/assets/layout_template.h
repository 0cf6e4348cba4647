// A loaded layout, from which any number of live copies can be made.
#pragma once

#include <memory>
#include <string>

#include "core/lifetime.h"

class Node;

class LayoutTemplate {
 public:
  /// Null, with the fault logged, when `xml` is not a valid layout.
  static std::shared_ptr<LayoutTemplate> FromXml(const std::string& address, const std::string& xml);

  explicit LayoutTemplate(std::unique_ptr<Node> root);
  ~LayoutTemplate();

  /// A new copy that bears the name of the layout's root, and is awake if it is active.
  Handle<Node> Instantiate(Handle<Node> parent = {}) const;
  /// Makes the layout the scene: copies of its root's children take the place of the top nodes.
  void LoadAsScene() const;

 private:
  std::unique_ptr<Node> root_;
};
