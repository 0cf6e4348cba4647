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

  virtual ~LayoutTemplate() = default;

  /// A new copy that bears the name of the layout's root. It has no parent yet, and is awake if it is active.
  virtual Handle<Node> Instantiate() const = 0;
};
