// Components that govern all the graphics at and below their node: the order they are drawn in, how strongly, and
// where.
#pragma once

#include "core/enum_names.h"
#include "platform/scene/node.h"

/// Layers are drawn in this order, whatever the orders within them.
enum class SortingLayer { Back, Default, Front };

constexpr auto NamesOf(SortingLayer) {
  return NameTable<SortingLayer>(
      {{SortingLayer::Back, "Back"}, {SortingLayer::Default, "Default"}, {SortingLayer::Front, "Front"}});
}

/// Lifts its part of the tree out of the tree's order: canvases are drawn by layer, then by order, and ties as they
/// come in the tree. Disabling it hides that part. Layout: order, layer, overrideSorting.
class Canvas final : public Component {
 public:
  /// When false, a canvas inside another sorts as that one does.
  bool OverridesSorting() const { return overrideSorting_; }
  void SetOverrideSorting(bool overrideSorting);
  SortingLayer Layer() const { return layer_; }
  void SetLayer(SortingLayer layer);
  int Order() const { return order_; }
  void SetOrder(int order);

  void Describe(Properties& properties) override;

 private:
  bool overrideSorting_ = true;
  SortingLayer layer_ = SortingLayer::Default;
  int order_ = 0;
};

/// Layout: alpha, interactable, blocksInput.
class CanvasGroup final : public Component {
 public:
  /// False when a group at or above the node is not interactable.
  static bool AllowsInteraction(const Node& node);

  /// Multiplies the alpha of the graphics. Clamped to 0..1.
  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha);
  /// When false, the controls do not answer, though they still stop presses.
  bool IsInteractable() const { return interactable_; }
  void SetInteractable(bool interactable);
  /// When false, presses pass through to what is behind.
  bool BlocksInput() const { return blocksInput_; }
  void SetBlocksInput(bool blocksInput);

  void Describe(Properties& properties) override;

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksInput_ = true;
};

/// Draws the children as alike parts in layers: the first part of every child, then the second part of every child,
/// and so on, so that no child's lower part covers what stands on its neighbour. For grids whose cells are copies of
/// one template: their pictures, numbers and marks then each need one draw call for the whole grid.
class DrawInLayers final : public Component {};

/// Graphics are neither drawn nor pressed outside the node's rectangle. Layout: padding.
class ClipRect final : public Component {
 public:
  /// Moves the edges inward; negative values move them outward.
  void SetPadding(const Insets& padding);
  /// Upright even when the node is turned.
  Rect WorldArea() const;

  void Describe(Properties& properties) override;

 private:
  Insets padding_;
};
