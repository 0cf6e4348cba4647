// The components that layouts may name. Each layer lists its own in a components.cpp, and start-up calls those.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/scene/component.h"

class ComponentTable {
 public:
  /// The table that layouts are read with.
  static ComponentTable& Current();

  template <class T>
  void Add(std::string name) {
    factories_[std::move(name)] = &MakeComponent<T>;
  }

  /// Null for an unknown name.
  ComponentFactory Find(std::string_view name) const;

 private:
  std::map<std::string, ComponentFactory, std::less<>> factories_;
};
