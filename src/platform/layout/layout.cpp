/*
 * Builds a tree of nodes from layout elements in two passes. Build() goes down the elements, makes
 * and places the nodes, and adds the components bare, noting each in a pending list. Configure()
 * then gives the components their attributes and child elements, in the order of that list. The
 * list holds references, so the elements and components must stay where they are until the second
 * pass ends.
 */
#include "platform/layout/layout.h"

#include <vector>

#include "platform/layout/component_table.h"
#include "platform/layout/rect_point.h"
#include "platform/scene/properties.h"

namespace {

// The attribute must be present, since its text is quoted through Require(), which would otherwise
// fail with a message of its own.
[[noreturn]] void FailValue(const LayoutElement& element, std::string_view name) {
  element.Fail("bad value or missing target: " + std::string(name) + "=\"" + element.Require(name) + '"');
}

// The value passed in is the default, and comes back unchanged when the attribute is absent.
template <class T>
T Read(const LayoutElement& element, std::string_view name, T value, Node& node) {
  if (const std::string* text = element.Find(name); text && !ParseProperty(*text, value, node))
    FailValue(element, name);
  return value;
}

void Place(const LayoutElement& element, Node& node) {
  const std::string_view fill = element.Get("fill", "false");
  if (fill != "true" && fill != "false" && fill != "x" && fill != "y") FailValue(element, "fill");
  // 1 on each axis along which the node stretches with its parent, else 0.
  const Vec2 stretch{fill == "true" || fill == "x", fill == "true" || fill == "y"};

  node.SetPivot(Read(element, "pivot", RectPoint{}, node).fraction);
  // Fill() comes before the anchors, size and position, because the lines below read back the
  // extra size and position that it leaves.
  node.Fill(Read(element, "inset", Insets{}, node));
  // A stretched axis is anchored from 0 to 1, whatever the anchor says; the other has both anchors
  // at one point. With fill="x" and an anchor fraction of (0.5, 0.5), the anchors are (0, 0.5) and
  // (1, 0.5).
  const Vec2 anchor = Read(element, "anchor", RectPoint{}, node).fraction * (1.f - stretch);
  node.SetAnchors(anchor, anchor + stretch);
  // Per axis, a stretched one keeps the size from the inset and ignores "size"; the other takes
  // "size". The position differs in that "at" is added on both.
  node.SetExtraSize(glm::mix(Read(element, "size", Vec2{}, node), node.ExtraSize(), stretch));
  node.SetAnchoredPosition(node.AnchoredPosition() * stretch + Read(element, "at", Vec2{}, node));
  node.SetScale(Read(element, "scale", Vec2{1, 1}, node));
  node.SetRotation(Read(element, "rotation", 0.f, node));
  node.SetActive(Read(element, "active", true, node));
}

struct PendingComponent {
  const LayoutElement& element;
  Component& component;
};

void Build(const LayoutElement& element, Node& node, std::vector<PendingComponent>& pending) {
  element.AllowOnly({"name", "at", "size", "anchor", "pivot", "fill", "inset", "scale", "rotation", "active"});
  Place(element, node);
  for (const LayoutElement& child : element.children) {
    if (child.tag == "node") {
      Build(child, *Node::Create(child.Require("name"), node), pending);
    } else if (const ComponentFactory factory = ComponentTable::Current().Find(child.tag)) {
      pending.push_back({child, node.Add(factory)});
    } else {
      child.Fail(child.IsComponent() ? "unknown component " + child.tag : "<" + child.tag + "> does not belong here");
    }
  }
}

void Configure(const LayoutElement& element, Component& component) {
  Node& node = component.OwnerNode();
  const Properties properties = Properties::Of(component);
  for (const auto& [name, value] : element.attributes) {
    // Not looked up among the properties: it is read after the loop, for every component alike.
    if (name == "enabled") continue;
    if (!properties.Has(name)) element.Fail(element.tag + " has no attribute " + name);
    if (!properties.Parse(name, value, node)) FailValue(element, name);
  }
  component.SetEnabled(Read(element, "enabled", true, node));
  for (const LayoutElement& child : element.children) component.ReadElement(child);
}

}  // namespace

std::unique_ptr<Node> BuildLayout(std::string_view xml, const std::string& file, const PieceLibrary& pieces) {
  // The expanded layout is a temporary that lives until the inner call returns, which covers both
  // passes.
  return BuildLayout(pieces.Expand(xml, file));
}

std::unique_ptr<Node> BuildLayout(const LayoutElement& root) {
  std::unique_ptr<Node> node = Node::CreateTemplate(root.Require("name"));

  // Settings come last, since they may point at any node or component of the layout.
  std::vector<PendingComponent> pending;
  Build(root, *node, pending);
  for (const auto& [element, component] : pending) Configure(element, component);
  return node;
}
