// The settings of a component, listed once in its Describe() and used both to read a layout and to clone:
//
//   void Spinner::Describe(Properties& properties) {
//     properties("speed", speed_);    // <Spinner speed="90" target="Icon"/>
//     properties("target", target_);  // a Handle is given as a path from the component's node
//   }
//
// A new kind of setting needs only an overload of ParseProperty().
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/enum_names.h"
#include "core/geometry.h"
#include "platform/layout/text_lists.h"
#include "platform/scene/node.h"

// Each answers false when the text is not a value of that type. `node` carries the component being read.
bool ParseProperty(std::string_view text, bool& value, Node& node);
bool ParseProperty(std::string_view text, int& value, Node& node);
bool ParseProperty(std::string_view text, std::int64_t& value, Node& node);
bool ParseProperty(std::string_view text, float& value, Node& node);
bool ParseProperty(std::string_view text, std::string& value, Node& node);
/// "x y", or one number for both.
bool ParseProperty(std::string_view text, Vec2& value, Node& node);
/// "x y z", "x y" with z left as it is, or one number for all three.
bool ParseProperty(std::string_view text, Vec3& value, Node& node);
/// "left top right bottom", "horizontal vertical", or one number for all four.
bool ParseProperty(std::string_view text, Insets& value, Node& node);
bool ParseProperty(std::string_view text, Color& value, Node& node);
bool ParseProperty(std::string_view text, Handle<Node>& value, Node& node);

template <NamedEnum Enum>
bool ParseProperty(std::string_view text, Enum& value, Node&) {
  const std::optional<Enum> parsed = EnumFromName<Enum>(text);
  value = parsed.value_or(value);
  return parsed.has_value();
}

template <class T>
bool ParseProperty(std::string_view text, Handle<T>& value, Node& node) {
  const Handle<Node> target = node.Find(text);
  value = target ? target->Get<T>() : nullptr;
  return static_cast<bool>(value);
}

template <class T>
bool ParseProperty(std::string_view text, std::optional<T>& value, Node& node) {
  return ParseProperty(text, value.emplace(), node);
}

/// Items separated by commas.
template <class T>
bool ParseProperty(std::string_view text, std::vector<T>& values, Node& node) {
  values.clear();
  for (const std::string_view item : SplitList(text, ',')) {
    if (!ParseProperty(item, values.emplace_back(), node)) return false;
  }
  return true;
}

/// From each node and component of a cloned tree to its copy.
using CloneMap = std::unordered_map<const Tracked*, Tracked*>;

// Turn a copied setting's references to the clone. A struct that holds handles needs an overload of its own.
template <class T>
void Remap(T&, const CloneMap&) {}

template <class T>
void Remap(Handle<T>& handle, const CloneMap& copies) {
  if (const auto copy = copies.find(handle.Get()); copy != copies.end()) handle = static_cast<T*>(copy->second);
}

template <class T>
void Remap(std::vector<T>& values, const CloneMap& copies) {
  for (T& value : values) Remap(value, copies);
}

class Properties {
 public:
  static Properties Of(Component& component);

  /// Lists `component`'s settings in place of those listed before, in the room that they took, so that one list serves
  /// a clone's every component without allocating for each.
  void ListOf(Component& component);

  /// Lists a setting under the name of its layout attribute.
  template <class T>
  void operator()(std::string_view name, T& value) {
    const auto parse = [](std::string_view text, void* target, Node& node) {
      return ParseProperty(text, *static_cast<T*>(target), node);
    };
    entries_.push_back({name, &value, parse, &Copy<T>});
  }

  /// Lists a setting that clones take over but that no attribute sets, such as one read by ReadElement().
  template <class T>
  void CopyOnly(T& value) {
    entries_.push_back({{}, &value, nullptr, &Copy<T>});
  }

  bool Has(std::string_view name) const;
  /// False for an unknown name or a bad value.
  bool Parse(std::string_view name, std::string_view text, Node& node) const;
  /// `source` must list the same settings: it describes another component of the same class.
  void CopyFrom(const Properties& source, const CloneMap& copies) const;

 private:
  struct Entry {
    std::string_view name;
    void* value;
    bool (*parse)(std::string_view text, void* target, Node& node);
    void (*copy)(const void* source, void* target, const CloneMap& copies);
  };

  template <class T>
  static void Copy(const void* source, void* target, const CloneMap& copies) {
    Remap(*static_cast<T*>(target) = *static_cast<const T*>(source), copies);
  }

  std::vector<Entry> entries_;
};
