// What a player's hand does, through the real input path. Each steps the frames that it takes.
#pragma once

#include "platform/scene/node.h"

namespace Gestures {

/// Points are in the world. A press waits, as a player does, until what is there has come into place.
void Press(Vec2 point);
void MoveTo(Vec2 point);
void Release(Vec2 point);

void Tap(Vec2 point);
/// At the node's centre.
void Tap(const Handle<Node>& node);
/// Presses, moves evenly over that many frames, and releases.
void Drag(Vec2 from, Vec2 to, int frames = 9);

}  // namespace Gestures
