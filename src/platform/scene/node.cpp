/*
 * Builds, copies, moves, switches, searches and destroys trees of nodes. Ownership runs down
 * through children_, with parent_ as a plain pointer back, and Adopt() and Detach() change the two
 * together. Hanging a tree in the scene must be followed by RefreshActive(), which works out
 * active_ and lets components react. Switching and destruction both mark the whole tree first and
 * run component steps only afterwards.
 */
#include "platform/scene/node.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "core/type_name.h"
#include "platform/scene/frame_time.h"
#include "platform/scene/properties.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_state.h"

namespace {

/// An empty handle means the top of the scene; a dead one is a mistake, and throws.
Node& ParentOrWorld(const Handle<Node>& parent) { return parent.WasSet() ? *parent : Scene::World(); }

// Pairs the two trees by position, so both must have the same shape and component order, as
// CopyStructure() leaves them. The map is complete before any setting is copied, because a
// component may refer to something later in the tree.
void CopySettings(const Node& original, const Node& copy) {
  const std::vector<Node*> from = original.Tree();
  const std::vector<Node*> to = copy.Tree();
  std::size_t componentCount = 0;
  for (const Node* node : from) componentCount += node->Components().size();
  std::vector<std::pair<Component*, Component*>> components;
  components.reserve(componentCount);
  CloneMap copies;
  copies.reserve(from.size() + componentCount);
  for (std::size_t i = 0; i < from.size(); ++i) {
    copies[from[i]] = to[i];
    for (std::size_t k = 0; k < from[i]->Components().size(); ++k) {
      const auto& [source, target] =
          components.emplace_back(from[i]->Components()[k].get(), to[i]->Components()[k].get());
      copies[source] = target;
    }
  }
  // Cloning is most of what building a screen costs, so the two lists are made once for all of its components.
  Properties sourceSettings;
  Properties targetSettings;
  for (const auto& [source, target] : components) {
    sourceSettings.ListOf(*source);
    targetSettings.ListOf(*target);
    targetSettings.CopyFrom(sourceSettings, copies);
  }
}

}  // namespace

Node::Node(std::string name) : name_(std::move(name)) {}

std::unique_ptr<Node> Node::CreateTemplate(std::string name) {
  std::unique_ptr<Node> node(new Node(std::move(name)));
  node->id_ = SceneState::Current().NextNodeId();
  return node;
}

Handle<Node> Node::Create(std::string name, Handle<Node> parent) {
  Node& node = ParentOrWorld(parent).Adopt(CreateTemplate(std::move(name)));
  node.RefreshActive();
  return node;
}

// The copy is finished before it is adopted, so its components wake with their settings in place,
// and cloning a node under itself does not copy the copy.
Handle<Node> Node::Clone(Handle<Node> parent) const {
  Node& copy = ParentOrWorld(parent).Adopt(CopyAsTemplate());
  copy.RefreshActive();
  return copy;
}

std::unique_ptr<Node> Node::CopyAsTemplate() const {
  std::unique_ptr<Node> copy = CopyStructure();
  CopySettings(*this, *copy);
  return copy;
}

std::unique_ptr<Node> Node::CopyStructure() const {
  std::unique_ptr<Node> copy = CreateTemplate(name_);
  copy->placement_ = placement_;
  copy->activeSelf_ = activeSelf_;
  for (const auto& component : components_) copy->Add(component->makeAnother_).enabled_ = component->enabled_;
  for (const auto& child : children_) copy->Adopt(child->CopyStructure());
  return copy;
}

// The gathered pointers stay valid through all the steps, because the tree is handed to Bury()
// only at the end. A second call, perhaps from a destruction step, returns at once. A template's
// root has no parent, so it is marked dead but stays with its owner.
void Node::Destroy() {
  if (dying_) return;
  std::vector<Node*> nodes;
  std::vector<Component*> components;
  MarkDying(nodes, components);
  Scene::MarkStructureChanged();

  // Refresh() runs for the whole tree, whose nodes are already inactive, before the first
  // OnDestroy(). Components that never woke get no OnDestroy().
  for (Component* component : components) component->Refresh();
  for (Component* component : components) {
    if (component->awake_) component->RunStep(&Component::OnDestroy);
  }
  for (Node* node : nodes) {
    // A destruction step may have hung something new under a dying node. Only then are the children copied, as
    // destroying them changes the list.
    if (std::ranges::any_of(node->children_, [](const auto& child) { return !child->dying_; })) {
      for (const Handle<Node>& child : node->Children()) {
        if (child) child->Destroy();
      }
    }
    for (const auto& component : node->components_) component->MarkDead();
    node->MarkDead();
  }
  if (parent_) SceneState::Current().Bury(Detach());
}

void Node::MarkDying(std::vector<Node*>& nodes, std::vector<Component*>& components) {
  if (std::exchange(dying_, true)) return;
  active_ = false;
  nodes.push_back(this);
  for (const auto& component : components_) {
    if (!std::exchange(component->dying_, true)) components.push_back(component.get());
  }
  for (const auto& child : children_) child->MarkDying(nodes, components);
}

void Node::DestroyAfter(float seconds) { SceneState::Current().DestroyAt(*this, FrameTime::Now() + seconds); }

std::string Node::Path() const { return ParentNode() ? parent_->Path() + '/' + name_ : name_; }

void Node::SetActive(bool active) {
  activeSelf_ = active;
  RefreshActive();
}

void Node::RefreshActive() {
  // The whole tree changes first, so that no step sees it half switched.
  std::vector<Component*> affected;
  SpreadActive(affected);
  for (Component* component : affected) component->Refresh();
}

// Stops at a node whose state does not change, as nothing below it can change either: a child with
// activeSelf_ false stays off when its parent is switched on, and so does its subtree. Without a
// parent the result is false, which keeps templates asleep.
void Node::SpreadActive(std::vector<Component*>& affected) {
  const bool active = activeSelf_ && !dying_ && parent_ && parent_->active_;
  if (active == active_) return;
  active_ = active;
  Scene::MarkStructureChanged();
  for (const auto& component : components_) affected.push_back(component.get());
  for (const auto& child : children_) child->SpreadActive(affected);
}

void Node::SetParent(Handle<Node> parent, Keep keep) {
  Node& target = ParentOrWorld(parent);
  if (dying_) return;
  // A node without a parent is in no children_ list to be detached from, and a node moved under
  // itself or a descendant would form a loop cut off from the scene.
  if (!parent_ || target.IsWithin(*this)) throw std::logic_error("cannot move " + Path() + " under " + target.Path());

  // Read before Detach(), since these depend on the old parent.
  const Vec2 position = WorldPosition();
  const Vec2 scale = WorldScale();
  const float rotation = WorldRotation();
  const Vec2 size = Size();
  target.Adopt(Detach());
  if (keep == Keep::WorldPlacement) {
    const Vec2 parentScale = target.WorldScale();
    // World scale 2 under a parent of world scale 4 becomes local scale 0.5. If the parent's scale
    // is 0 on either axis there is nothing to divide by, and the local scale stays.
    if (parentScale.x != 0 && parentScale.y != 0) SetScale(scale / parentScale);
    SetRotation(rotation - target.WorldRotation());
    SetSize(size);
    SetWorldPosition(position);
  }
  // SpreadActive() passes over a node that was active and stays so, so its move is noted here.
  if (active_) Scene::MarkStructureChanged();
  RefreshActive();
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
  child->parent_ = this;
  child->InvalidatePlacement();
  return *children_.emplace_back(std::move(child));
}

// Needs a parent, and leaves active_ as it was until the next RefreshActive().
std::unique_ptr<Node> Node::Detach() {
  const auto place = parent_->children_.begin() + SiblingIndex();
  std::unique_ptr<Node> self = std::move(*place);
  parent_->children_.erase(place);
  parent_ = nullptr;
  return self;
}

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

Handle<Node> Node::Child(int index) const {
  if (index < 0 || index >= ChildCount()) throw std::out_of_range(Path() + " has no child " + std::to_string(index));
  return children_[index].get();
}

std::vector<Handle<Node>> Node::Children() const {
  std::vector<Handle<Node>> children;
  children.reserve(children_.size());
  for (const auto& child : children_) children.emplace_back(child.get());
  return children;
}

int Node::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  if (!parent_) return;
  const auto from = parent_->children_.begin() + SiblingIndex();
  const auto to = parent_->children_.begin() + std::clamp(index, 0, parent_->ChildCount() - 1);
  if (from == to) return;
  // Moving index 0 to 2 in A B C D gives B C A D; moving 3 to 1 gives A D B C. The siblings in
  // between keep their order.
  if (from < to) {
    std::rotate(from, from + 1, to + 1);
  } else {
    std::rotate(to, from, from + 1);
  }
  if (active_) Scene::MarkStructureChanged();
}

void Node::BringToFront() {
  if (parent_) SetSiblingIndex(parent_->ChildCount() - 1);
}

// Takes one name per turn: "Content/Title" leaves "Title", then nothing. Among children of equal
// name the first wins, a trailing '/' is ignored, and ".." from a top node gives an empty handle.
Handle<Node> Node::Find(std::string_view path) const {
  Node* node = const_cast<Node*>(this);
  while (node && !path.empty()) {
    const std::string_view name = path.substr(0, path.find('/'));
    path.remove_prefix(std::min(name.size() + 1, path.size()));
    if (name == "..") {
      node = node->ParentNode();
    } else if (name != ".") {
      const auto child = std::ranges::find(node->children_, name, &Node::name_);
      node = child == node->children_.end() ? nullptr : child->get();
    }
  }
  return node;
}

Handle<Node> Node::Require(std::string_view path) const {
  Handle<Node> node = Find(path);
  if (!node) throw std::out_of_range(Path() + " has no \"" + std::string(path) + '"');
  return node;
}

void Node::ThrowMissing(const std::type_info& type) const {
  throw std::out_of_range(Path() + " has no " + TypeName(type));
}

// node_ and makeAnother_ are set before Refresh(), which may wake the component and run code that
// uses its node. The factory is kept so that CopyStructure() can make the same type again.
Component& Node::Add(ComponentFactory factory) {
  Component& component = *components_.emplace_back(factory());
  component.node_ = this;
  component.makeAnother_ = factory;
  component.Refresh();
  return component;
}

// Children are pushed last to first so that the first is popped next: A with children B and C, and
// D under B, gives A, B, D, C. ActiveOnly drops an inactive node's whole subtree, which cannot
// hold an active node.
std::vector<Node*> Node::Tree(Search search) const {
  std::vector<Node*> nodes;
  std::vector<Node*> pending{const_cast<Node*>(this)};
  while (!pending.empty()) {
    Node* const node = pending.back();
    pending.pop_back();
    if (search == Search::ActiveOnly && !node->active_) continue;
    nodes.push_back(node);
    for (auto child = node->children_.rbegin(); child != node->children_.rend(); ++child)
      pending.push_back(child->get());
  }
  return nodes;
}
