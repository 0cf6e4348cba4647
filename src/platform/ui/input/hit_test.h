// From points of the screen to the nodes under them.
#pragma once

#include "platform/scene/node.h"

class Graphic;

/// The topmost graphic that takes the pointer there, or an empty handle.
Handle<Graphic> GraphicAt(Vec2 screenPoint);
/// The node of that graphic.
Handle<Node> NodeAt(Vec2 screenPoint);

/// Whether what takes the pointer there, if anything, has stood there long enough for the player to have seen it.
bool HasBeenSeenAt(Vec2 screenPoint);

/// A point of the screen in the node's own space.
Vec2 ScreenToLocal(const Node& node, Vec2 screenPoint);

/// The base of components that take the pointer over their node's whole rectangle, whatever is drawn there.
class PointerTarget : public Component {
 protected:
  void OnAwake() override;
};
