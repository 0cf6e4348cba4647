// From points of the screen to the nodes under them.
#pragma once

#include "platform/scene/node.h"

/// The topmost node that takes the pointer there, or an empty handle.
Handle<Node> NodeAt(Vec2 screenPoint);

/// A point of the screen in the node's own space.
Vec2 ScreenToLocal(const Node& node, Vec2 screenPoint);

/// The base of components that take the pointer over their node's whole rectangle, whatever is drawn there.
class PointerTarget : public Component {
 protected:
  void OnAwake() override;
};
