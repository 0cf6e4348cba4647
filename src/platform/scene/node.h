// One object of the scene: a named rectangle in a tree, carrying components.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/geometry.h"
#include "core/lifetime.h"
#include "platform/scene/component.h"

/// Whether a search also looks at nodes that are switched off.
enum class Search { All, ActiveOnly };
/// What stays the same when a node moves to another parent.
enum class Keep { LocalPlacement, WorldPlacement };

/// The scene owns the top nodes, and a node owns its children and components. A template is a tree outside the scene:
/// it never wakes, and is there to be cloned.
class Node final : public Tracked {
 public:
  /// A new active node in the scene: the last child of `parent`, or a top node.
  static Handle<Node> Create(std::string name, Handle<Node> parent = {});
  /// The root of a new template.
  static std::unique_ptr<Node> CreateTemplate(std::string name);

  /// A deep copy with the same name, switch and local placement, which wakes before this returns. Components take over
  /// what they list in Describe(), and references into the copied tree are turned to the copy.
  Handle<Node> Clone(Handle<Node> parent = {}) const;

  /// Runs the destruction steps of the whole tree at once; its memory lasts until the frame ends.
  void Destroy();
  void DestroyAtFrameEnd() { DestroyAfter(0); }
  /// At the end of the first frame after that much scaled time.
  void DestroyAfter(float seconds);

  /// Unique within the run.
  std::uint32_t Id() const { return id_; }
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  /// The names from the top node down to this one, joined by '/'.
  std::string Path() const;

  // Switch

  bool IsActiveSelf() const { return activeSelf_; }
  /// Switched on, in the scene, and under parents that are all switched on.
  bool IsActive() const { return active_; }
  void SetActive(bool active);

  // Tree. Later siblings draw over earlier ones.

  /// Empty for a top node.
  Handle<Node> Parent() const { return ParentNode(); }
  Node* ParentNode() const { return parent_ && !parent_->isWorld_ ? parent_ : nullptr; }
  /// Makes this the last child of `parent`, or a top node.
  void SetParent(Handle<Node> parent, Keep keep = Keep::LocalPlacement);
  /// True for the node itself too.
  bool IsWithin(const Node& ancestor) const;

  int ChildCount() const { return static_cast<int>(children_.size()); }
  /// Throws std::out_of_range for a bad index.
  Handle<Node> Child(int index) const;
  /// A snapshot, which stays safe to walk while children are moved or destroyed.
  std::vector<Handle<Node>> Children() const;
  /// The children in place, for walks that change nothing.
  std::span<const std::unique_ptr<Node>> ChildNodes() const { return children_; }

  int SiblingIndex() const;
  /// The index is clamped to the siblings there are.
  void SetSiblingIndex(int index);
  void SendToBack() { SetSiblingIndex(0); }
  void BringToFront();

  /// The node at a path of names such as "Content/Title", active or not; ".." goes up, and "" or "." is this node.
  Handle<Node> Find(std::string_view path) const;
  /// Like Find(), but throws an error naming the path when there is no such node.
  Handle<Node> Require(std::string_view path) const;

  // Components

  /// On an active node the component wakes before this returns.
  template <class T>
  Handle<T> Add() {
    return static_cast<T*>(&Add(&MakeComponent<T>));
  }
  Component& Add(ComponentFactory factory);

  /// The first component that is a T, as a plain pointer; T may be an interface that is not a component.
  template <class T>
  T* GetRaw() const {
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  template <class T>
  Handle<T> Get() const {
    return GetRaw<T>();
  }
  template <class T>
  Handle<T> GetOrAdd() {
    const Handle<T> found = Get<T>();
    return found ? found : Add<T>();
  }
  /// The T on this node, or on the one at `path`. Throws an error naming both when there is none.
  template <class T>
  Handle<T> Require(std::string_view path = {}) const {
    const Handle<Node> node = Require(path);
    const Handle<T> found = node->Get<T>();
    if (!found) node->ThrowMissing(typeid(T));
    return found;
  }
  template <class T>
  std::vector<Handle<T>> GetAll() const {
    std::vector<Handle<T>> found;
    Collect(found);
    return found;
  }
  /// The first T on this node or below it, depth first.
  template <class T>
  Handle<T> GetInTree(Search search = Search::All) const {
    if (search == Search::ActiveOnly && !active_) return {};
    Handle<T> found = Get<T>();
    for (std::size_t i = 0; !found && i < children_.size(); ++i) found = children_[i]->GetInTree<T>(search);
    return found;
  }
  template <class T>
  std::vector<Handle<T>> GetAllInTree(Search search = Search::All) const {
    std::vector<Handle<T>> found;
    for (const Node* node : Tree(search)) node->Collect(found);
    return found;
  }
  /// The nearest T on this node or above it.
  template <class T>
  Handle<T> GetInParents() const {
    const Handle<T> found = Get<T>();
    return found || !parent_ ? found : parent_->GetInParents<T>();
  }
  std::span<const std::unique_ptr<Component>> Components() const { return components_; }
  /// This node and all below it, depth first.
  std::vector<Node*> Tree(Search search = Search::All) const;

  // Placement. A node's own space has its origin at the pivot. Anchors and pivots are fractions of a rectangle, from
  // (0, 0) at the bottom left to (1, 1) at the top right; all start at the centre.

  /// Where the pivot is, in the parent's space.
  Vec2 LocalPosition() const;
  void SetLocalPosition(Vec2 position);
  Vec2 WorldPosition() const { return WorldTransform().origin; }
  void SetWorldPosition(Vec2 position);
  /// Where the pivot is, measured from the anchors.
  Vec2 AnchoredPosition() const { return placement_.anchoredPosition; }
  void SetAnchoredPosition(Vec2 position);

  Vec2 Scale() const { return Vec2(placement_.scale); }
  void SetScale(Vec2 scale) { SetScale3({scale, placement_.scale.z}); }
  void SetScale(float scale) { SetScale({scale, scale}); }
  Vec2 WorldScale() const;
  /// A second scale, about the rectangle's centre, for the look of being pressed. It is apart from Scale() so that it
  /// never fights a tween, and clones do not take it over.
  float Squash() const { return squash_; }
  void SetSquash(float squash);
  /// Degrees anticlockwise, as last set (not wrapped).
  float Rotation() const { return placement_.angles.z; }
  void SetRotation(float degrees) { SetAngles({Vec2(placement_.angles), degrees}); }
  float WorldRotation() const;

  Vec2 Size() const;
  /// Keeps the anchors and the pivot where they are.
  void SetSize(Vec2 size);
  /// How much larger the node is than the box between its anchors.
  Vec2 ExtraSize() const { return placement_.extraSize; }
  void SetExtraSize(Vec2 size);
  Vec2 AnchorMin() const { return placement_.anchorMin; }
  Vec2 AnchorMax() const { return placement_.anchorMax; }
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return placement_.pivot; }
  void SetPivot(Vec2 pivot);
  /// Makes the node cover its parent, less `insets`, from now on.
  void Fill(const Insets& insets = {});

  /// The node's rectangle in its own space.
  Rect LocalRect() const;
  /// The smallest upright rectangle around the node, in the world.
  Rect WorldRect() const { return WorldTransform().Bounds(LocalRect()); }
  const Affine& WorldTransform() const;
  Vec2 ToWorld(Vec2 localPoint) const { return WorldTransform().Apply(localPoint); }
  Vec2 ToLocal(Vec2 worldPoint) const { return WorldTransform().Inverse().Apply(worldPoint); }

  // The third dimension. The view is flat: z is only kept, and turning about x or y foreshortens the node.

  float Z() const { return placement_.z; }
  void SetZ(float z) { placement_.z = z; }
  Vec3 Scale3() const { return placement_.scale; }
  void SetScale3(Vec3 scale);
  Vec3 Angles() const { return placement_.angles; }
  void SetAngles(Vec3 degrees);

  /// Grows whenever the node's size or world transform may have changed; what is derived from them can be kept until
  /// then.
  std::uint32_t PlacementRevision() const;

 private:
  friend class Component;
  friend class SceneState;

  struct Placement {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 extraSize;
    Vec3 scale{1, 1, 1};
    Vec3 angles;
    float z = 0;
  };

  explicit Node(std::string name);

  template <class T>
  void Collect(std::vector<Handle<T>>& found) const {
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
    }
  }
  [[noreturn]] void ThrowMissing(const std::type_info& type) const;

  Node& Adopt(std::unique_ptr<Node> child);
  std::unique_ptr<Node> Detach();
  std::unique_ptr<Node> CopyAsTemplate() const;
  std::unique_ptr<Node> CopyStructure() const;
  void RefreshActive();
  void SpreadActive(std::vector<Component*>& affected);
  void MarkDying(std::vector<Node*>& nodes, std::vector<Component*>& components);

  template <class T>
  void Place(T& field, const T& value);
  void InvalidatePlacement();
  void ResolvePlacement() const;
  Rect ParentRect() const;
  Vec2 AnchorPoint() const;

  std::uint32_t id_ = 0;
  std::string name_;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Placement placement_;
  float squash_ = 1;
  bool activeSelf_ = true;
  bool active_ = false;
  bool dying_ = false;
  bool isWorld_ = false;

  // Worked out from the placement on demand. All nodes below a stale one are stale too.
  mutable bool stale_ = true;
  mutable std::uint32_t placementRevision_ = 0;
  mutable Vec2 size_;
  mutable Affine world_;
};

template <class T>
Handle<T> Component::Require(std::string_view path) const {
  return node_->Require<T>(path);
}
