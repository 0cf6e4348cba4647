// Resizes every rectangle of a tree, which unlike a node's scale leaves borders and lettering as thick as they are.
#pragma once

#include <vector>

#include "platform/scene/node.h"

class UIObjScaleCtrl : public Component {
 public:
  /// Relative to the sizes at the start. A scale that is set earlier waits for it.
  void DoScale(float scale);

 protected:
  void OnStart() override;

 private:
  struct Child {
    Handle<Node> node;
    /// Beyond the anchors, so that a node which fills its parent is not scaled twice.
    Vec2 startSize;
  };

  std::vector<Child> childObjects_;
  float nowScale_ = 1;
};
