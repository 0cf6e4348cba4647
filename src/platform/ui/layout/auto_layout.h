// The base of components that place or size nodes by rule. They run at the end of each frame, and only when something
// they depend on has changed, so that a tween may move a child in between.
#pragma once

#include <vector>

#include "core/enum_names.h"
#include "core/geometry.h"
#include "platform/scene/component.h"

/// Which sides of a node take the size of its content.
enum class Fit { None, Width, Height, Both };

constexpr auto NamesOf(Fit) {
  return NameTable<Fit>({{Fit::None, "none"}, {Fit::Width, "width"}, {Fit::Height, "height"}, {Fit::Both, "both"}});
}

class AutoLayout : public Component {
 public:
  /// The frame's step.
  static void RefreshAll();
  /// Lays out a node and all that is in it now, for code that needs the positions before the frame ends.
  static void RefreshTree(const Node& root);

 protected:
  /// Brings the layout up to date, and answers whether there was anything to do.
  virtual bool Update() = 0;
  /// Gives the node that size along the sides that `fit` names.
  void FitNode(Fit fit, Vec2 size) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  static void Settle(std::vector<Handle<AutoLayout>> layouts);
};

/// Marks a child that the layout of its parent leaves alone, such as a background.
class LayoutIgnore : public Component {};
