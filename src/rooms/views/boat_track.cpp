/*
 * Places a boat on the straight line between two marker nodes, as a share of the way that can
 * begin with a head start.
 */
#include "rooms/views/boat_track.h"

#include <algorithm>
#include <cmath>

namespace rooms {

BoatTrack::BoatTrack(const Handle<Node>& range)
    : start(range->Require("BoatStart")), end(range->Require("BoatEnd")), boat(range->Require("Boat")) {}

Vec2 BoatTrack::PlaceAt(float progress, float headStart) const {
  // Progress covers only what the head start leaves: with a headStart of 0.2, a progress of 0.5
  // gives a share of 0.6. The clamp keeps the boat from overshooting the end.
  const float share = std::lerp(headStart, 1.0f, std::clamp(progress, 0.0f, 1.0f));
  return start->LocalPosition() + (end->LocalPosition() - start->LocalPosition()) * share;
}

}  // namespace rooms
