/*
 * Flattens the scene's tree into lists of graphics and nodes in drawing order, and answers hit
 * tests from them. A change of structure redoes the walk, which hands an Inherited value down the
 * tree and records a Scope for each running group and clip; any other change only reworks the
 * scopes' effects and the placed graphics. The spans handed out point into the cache, so they hold
 * only until its next refresh.
 */
#include "platform/ui/graphics/draw_order.h"

#include <algorithm>
#include <ranges>

#include "core/run_state.h"
#include "platform/scene/scene.h"
#include "platform/ui/graphics/camera.h"
#include "platform/ui/graphics/canvas.h"
#include "platform/ui/graphics/opaque.h"

namespace {
using SortKey = std::pair<SortingLayer, int>;

/// The reach of one group or clip rectangle. Scope 0 is the whole scene.
struct Scope {
  // An index into the list of scopes, not a pointer, since that list grows during the walk. It is
  // smaller than the scope's own index, except in scope 0.
  std::size_t parent = 0;
  const CanvasGroup* group = nullptr;
  const ClipRect* clipRect = nullptr;
  /// What it and the scopes around it do to a graphic.
  PlacedGraphic effect;
};

/// What a node takes over from those above it.
struct Inherited {
  SortKey key{SortingLayer::Default, 0};
  bool inCanvas = false;
  bool hidden = false;
  std::size_t scope = 0;
  const Camera* camera = nullptr;
  /// Only for the node's children: it has DrawInLayers.
  bool inLayers = false;
};

/// The tree is walked only when its structure changes. Alphas and clips change far more often, and cost one pass over
/// the result.
class OrderCache {
 public:
  std::span<const PlacedGraphic> Graphics() {
    RefreshStructure();
    // A walk resets revision_, so effects are worked out after it even if Scene::Revision() has
    // not moved.
    if (revision_ != Scene::Revision()) RefreshEffects();
    return placed_;
  }

  std::span<Node* const> Nodes() {
    RefreshStructure();
    // Sorted on the first request after a walk, so frames that ask only for graphics do not pay
    // for it.
    if (sortedNodes_.empty()) {
      std::ranges::stable_sort(nodes_, {}, &NodeEntry::key);
      for (const NodeEntry& entry : nodes_) sortedNodes_.push_back(entry.node);
    }
    return sortedNodes_;
  }

 private:
  struct NodeEntry {
    SortKey key;
    Node* node;
  };
  struct GraphicEntry {
    SortKey key;
    Graphic* graphic;
    std::size_t scope;
    const Camera* camera;
    const Opaque* opaque;
  };

  void RefreshStructure() {
    if (structureRevision_ == Scene::StructureRevision()) return;
    structureRevision_ = Scene::StructureRevision();
    revision_.reset();
    // Scope 0 has neither group nor clip, and its default effect is where the others start.
    scopes_.assign(1, {});
    nodes_.clear();
    sortedNodes_.clear();
    graphics_.clear();
    VisitChildren(Scene::World(), {});
    if (!std::ranges::is_sorted(graphics_, {}, &GraphicEntry::key)) {
      // The sort has to be stable: equal keys keep the order of the tree.
      std::ranges::stable_sort(graphics_, {}, &GraphicEntry::key);
    }
  }

  void VisitChildren(const Node& parent, const Inherited& inherited) {
    if (inherited.inLayers) return VisitInLayers(parent, inherited);
    for (const auto& child : parent.ChildNodes()) {
      if (child->IsActive()) Visit(*child, inherited);
    }
  }

  void Visit(Node& node, const Inherited& inherited) { VisitChildren(node, Enter(node, inherited)); }

  /// Takes in the node's own graphics, and answers what its children inherit.
  Inherited Enter(Node& node, Inherited inherited) {
    // Cleared before the components are read, so DrawInLayers reaches one level down and no
    // further, unless this node has one of its own.
    inherited.inLayers = false;
    const std::size_t firstGraphic = graphics_.size();
    const Opaque* opaque = nullptr;
    for (const auto& component : node.Components()) {
      if (auto* graphic = dynamic_cast<Graphic*>(component.get())) {
        // Only the graphic is known yet; the loop below fills in the rest once all the components
        // have been read.
        if (graphic->IsRunning()) graphics_.push_back({.graphic = graphic});
      } else if (const auto* declared = As<Opaque>(*component)) {
        if (declared->IsRunning()) opaque = declared;
      } else {
        Apply(*component, inherited);
      }
    }
    // The node's other components govern its own graphics too, wherever they stand in its list.
    if (inherited.hidden) graphics_.resize(firstGraphic);
    for (GraphicEntry& entry : std::span(graphics_).subspan(firstGraphic)) {
      entry = {inherited.key, entry.graphic, inherited.scope, inherited.camera, opaque};
    }
    nodes_.push_back({inherited.key, &node});
    return inherited;
  }

  // For children A with parts a1 and a2, and B with b1, the order is A, B, a1, b1, a2. Enter()
  // takes in each child's own graphics at once, and what it answers is kept for that child's parts
  // in the later rounds.
  void VisitInLayers(const Node& parent, const Inherited& inherited) {
    std::vector<std::pair<Node*, Inherited>> children;
    std::size_t layers = 0;
    for (const auto& child : parent.ChildNodes()) {
      if (!child->IsActive()) continue;
      children.emplace_back(child.get(), Enter(*child, inherited));
      layers = std::max(layers, child->ChildNodes().size());
    }
    for (std::size_t layer = 0; layer < layers; ++layer) {
      for (const auto& [child, passed] : children) {
        const auto parts = child->ChildNodes();
        // Parts are matched by position, so an inactive one leaves a gap in its layer and does not
        // shift those after it.
        if (layer < parts.size() && parts[layer]->IsActive()) Visit(*parts[layer], passed);
      }
    }
  }

  void Apply(const Component& component, Inherited& inherited) {
    if (const auto* canvas = As<Canvas>(component)) {
      // The outermost canvas sets the key even when it does not override.
      if (canvas->OverridesSorting() || !inherited.inCanvas) inherited.key = {canvas->Layer(), canvas->Order()};
      inherited.inCanvas = true;
      // This stands before the check for running, because a disabled canvas is the very one that
      // must hide its part of the tree.
      inherited.hidden |= !canvas->IsEnabled();
    }
    if (!component.IsRunning()) return;
    inherited.inLayers |= As<DrawInLayers>(component) != nullptr;
    if (const auto* camera = As<Camera>(component); camera && camera->Target()) inherited.camera = camera;
    // A component is at most one of the two, so a node with a group and a clip adds two scopes,
    // the second inside the first.
    const Scope scope{inherited.scope, As<CanvasGroup>(component), As<ClipRect>(component)};
    if (scope.group || scope.clipRect) {
      inherited.scope = scopes_.size();
      scopes_.push_back(scope);
    }
  }

  /// For final classes, and much cheaper than a dynamic_cast that fails.
  template <class T>
  static const T* As(const Component& component) {
    static_assert(std::is_final_v<T>);
    return typeid(component) == typeid(T) ? static_cast<const T*>(&component) : nullptr;
  }

  void RefreshEffects() {
    revision_ = Scene::Revision();
    // Parents stand before their children in the list, so one pass forward finds each parent's
    // effect finished: a group at 0.5 inside another at 0.5 ends at 0.25.
    for (Scope& scope : scopes_ | std::views::drop(1)) {
      PlacedGraphic& effect = scope.effect = scopes_[scope.parent].effect;
      if (scope.group) {
        effect.alpha *= scope.group->Alpha();
        effect.blocksInput &= scope.group->BlocksInput();
      } else {
        const Rect area = scope.clipRect->WorldArea();
        // Without a clip so far, the area itself is taken; further clips can only narrow it.
        effect.clip = effect.clip.value_or(area).Intersection(area);
      }
    }
    placed_.clear();
    for (const GraphicEntry& entry : graphics_) {
      PlacedGraphic& placed = placed_.emplace_back(scopes_[entry.scope].effect);
      placed.graphic = entry.graphic;
      placed.camera = entry.camera;
      placed.opaque = entry.opaque;
    }
  }

  std::optional<std::uint64_t> structureRevision_;
  std::optional<std::uint64_t> revision_;
  std::vector<Scope> scopes_;
  std::vector<NodeEntry> nodes_;
  std::vector<Node*> sortedNodes_;
  std::vector<GraphicEntry> graphics_;
  std::vector<PlacedGraphic> placed_;
};

bool TakesPresses(const PlacedGraphic& placed) {
  // What a camera draws into a target is not on the screen at that place, so it takes no presses.
  // A node scaled to nothing is left out because its transform has no inverse to bring a point
  // into its space.
  return placed.graphic->TakesInput() && placed.blocksInput && !placed.camera &&
         placed.graphic->OwnerNode().WorldTransform().Determinant() != 0;
}

/// In the node's own space. A pressed button must not shrink away from under the pointer.
Rect Unsquashed(const Node& node) { return Rect::Around(node.LocalRect().Center(), node.Size() / node.Squash()); }

bool IsHit(const PlacedGraphic& placed, Vec2 worldPoint) {
  if (!TakesPresses(placed)) return false;
  // Clips are upright in world space, while the node's rectangle is tested in its own space, so a
  // turned node is hit along its true edges.
  if (placed.clip && !placed.clip->Contains(worldPoint)) return false;
  const Node& node = placed.graphic->OwnerNode();
  return Unsquashed(node).Contains(node.ToLocal(worldPoint));
}
}  // namespace

namespace DrawOrder {

std::span<const PlacedGraphic> Graphics() { return RunState<OrderCache>().Graphics(); }

std::span<Node* const> Nodes() { return RunState<OrderCache>().Nodes(); }

Handle<Graphic> HitTest(Vec2 worldPoint) {
  // Backwards, so that what is drawn last, on top, is found first.
  for (const PlacedGraphic& placed : Graphics() | std::views::reverse) {
    if (IsHit(placed, worldPoint)) return placed.graphic;
  }
  return {};
}

std::optional<Rect> PressArea(const PlacedGraphic& placed) {
  if (!TakesPresses(placed)) return {};
  const Node& node = placed.graphic->OwnerNode();
  // The upright bounds of a turned node take in corners that IsHit() refuses.
  Rect area = node.WorldTransform().Bounds(Unsquashed(node));
  if (placed.clip) area = area.Intersection(*placed.clip);
  return area.IsEmpty() ? std::nullopt : std::optional(area);
}

}  // namespace DrawOrder
