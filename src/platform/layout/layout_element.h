// One element of a layout file, which remembers where it was written so that an error can say so.
#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// A fault in a layout. The text begins with the file and line.
class LayoutError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct LayoutElement {
  struct Attribute {
    std::string name;
    std::string value;
  };

  /// The top elements of an XML text. Throws LayoutError when it is not well-formed.
  static std::vector<LayoutElement> ParseAll(std::string_view xml, const std::string& file);

  /// The attribute's value, or null.
  const std::string* Find(std::string_view name) const;
  std::string_view Get(std::string_view name, std::string_view fallback = {}) const;
  /// Fails when the attribute is missing.
  const std::string& Require(std::string_view name) const;
  void Set(std::string_view name, std::string value);
  /// Fails when the element has any other attribute.
  void AllowOnly(std::initializer_list<std::string_view> names) const;

  /// Capitalised elements are components; the others are nodes and what produces them.
  bool IsComponent() const { return tag.front() >= 'A' && tag.front() <= 'Z'; }

  /// Throws a LayoutError about this element.
  [[noreturn]] void Fail(const std::string& message) const;

  std::string tag;
  std::vector<Attribute> attributes;
  std::vector<LayoutElement> children;
  std::string file;
  int line = 0;
};
