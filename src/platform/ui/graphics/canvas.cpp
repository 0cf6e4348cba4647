/*
 * Setters here mark the scene only when a value differs, so setting the same value each frame
 * causes no rework. Sorting marks the structure, which makes the draw order walk the tree again;
 * alpha, input and clipping mark a plain change, which costs it less.
 */
#include "platform/ui/graphics/canvas.h"

#include <algorithm>
#include <utility>

#include "platform/scene/properties.h"
#include "platform/scene/scene.h"

namespace {
template <class T>
bool Assign(T& field, const T& value) {
  return std::exchange(field, value) != value;
}
}  // namespace

void Canvas::Describe(Properties& properties) {
  properties("overrideSorting", overrideSorting_);
  properties("layer", layer_);
  properties("order", order_);
}

void Canvas::SetOverrideSorting(bool overrideSorting) {
  if (Assign(overrideSorting_, overrideSorting)) Scene::MarkStructureChanged();
}

void Canvas::SetLayer(SortingLayer layer) {
  if (Assign(layer_, layer)) Scene::MarkStructureChanged();
}

void Canvas::SetOrder(int order) {
  if (Assign(order_, order)) Scene::MarkStructureChanged();
}

void CanvasGroup::Describe(Properties& properties) {
  properties("alpha", alpha_);
  properties("interactable", interactable_);
  properties("blocksInput", blocksInput_);
}

bool CanvasGroup::AllowsInteraction(const Node& node) {
  for (const Node* above = &node; above; above = above->ParentNode()) {
    const CanvasGroup* group = above->GetRaw<CanvasGroup>();
    // One enabled group that forbids it is enough; an interactable group nearer to the node cannot
    // lift that.
    if (group && group->IsEnabled() && !group->interactable_) return false;
  }
  return true;
}

void CanvasGroup::SetAlpha(float alpha) {
  // Clamping comes before the comparison, so 1.5 on a group already at 1 changes nothing. The draw
  // order skips a group that is not running, so its alpha needs no mark.
  if (Assign(alpha_, std::clamp(alpha, 0.f, 1.f)) && IsRunning()) Scene::MarkChanged();
}

void CanvasGroup::SetInteractable(bool interactable) {
  if (Assign(interactable_, interactable)) Scene::MarkChanged();
}

void CanvasGroup::SetBlocksInput(bool blocksInput) {
  if (Assign(blocksInput_, blocksInput)) Scene::MarkChanged();
}

void ClipRect::Describe(Properties& properties) { properties("padding", padding_); }

void ClipRect::SetPadding(const Insets& padding) {
  if (Assign(padding_, padding)) Scene::MarkChanged();
}

Rect ClipRect::WorldArea() const {
  const Rect rect = OwnerNode().LocalRect();
  const Rect area{rect.min + Vec2(padding_.left, padding_.bottom), rect.max - Vec2(padding_.right, padding_.top)};
  // Padding can push the edges past each other: 60 on both sides of a rectangle from 0 to 100
  // gives 60 and 40. Such an area is answered as an empty rectangle before any transform.
  return area.IsEmpty() ? Rect{} : OwnerNode().WorldTransform().Bounds(area);
}
