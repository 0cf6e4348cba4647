// A boat on a straight course, for the rooms whose goal is a voyage.
#pragma once

#include "platform/scene/node.h"

namespace rooms {

/// Knows the parts of a node with the children "BoatStart", "BoatEnd" and "Boat".
struct BoatTrack {
  BoatTrack() = default;
  explicit BoatTrack(const Handle<Node>& range);

  /// The boat's local position at `progress`, from 0 to 1, when it was given the first `headStart` of the way.
  Vec2 PlaceAt(float progress, float headStart = 0) const;

  Handle<Node> start;
  Handle<Node> end;
  Handle<Node> boat;
};

}  // namespace rooms
