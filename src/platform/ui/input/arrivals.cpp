#include "platform/ui/input/arrivals.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/run_state.h"
#include "platform/scene/frame_time.h"
#include "platform/scene/scene.h"
#include "platform/ui/graphics/draw_order.h"

namespace Arrivals {
namespace {

/// Below this alpha of its groups a graphic that fades in is not shown yet, and one that fades out no longer.
constexpr float kShownAlpha = 0.5f;

struct Sample {
  double time = 0;
  /// In the world.
  Rect rect;
};

struct Track {
  Handle<Graphic> graphic;
  /// Shown without a break since.
  double since = 0;
  /// Each place that it took since the one in which it stood kSeenSeconds ago, oldest first.
  std::vector<Sample> places;
  /// The places that something drawn above it has left lately.
  std::vector<Sample> uncovered;
  /// Its place in the order of drawing at the latest record, which the last one before it had.
  std::size_t order = 0;
  std::size_t previousOrder = 0;
  std::uint64_t pass = 0;
};

/// A place that a graphic left, by moving or going, and where it stood then in the order of drawing.
struct Left {
  Rect rect;
  std::size_t order;
};

struct ArrivalState {
  /// The key only finds a track; its graphic may be gone, and another may have its address since.
  std::unordered_map<const Graphic*, Track> tracks;
  std::uint64_t pass = 0;
  std::optional<std::uint64_t> structureRevision;
};

ArrivalState& State() { return RunState<ArrivalState>(); }

bool Overlap(const Rect& a, const Rect& b) { return !a.Intersection(b).IsEmpty(); }

void Forget(std::vector<Sample>& samples, double horizon) {
  std::erase_if(samples, [&](const Sample& sample) { return sample.time < horizon; });
}

/// Keeps the place in which it stood at the horizon, and those after.
void ForgetPlaces(std::vector<Sample>& places, double horizon) {
  const auto standing = std::ranges::find_if(places, [&](const Sample& place) { return place.time > horizon; });
  if (standing - places.begin() > 1) places.erase(places.begin(), standing - 1);
}

/// Records one graphic, and answers the place that it left, if it moved.
std::optional<Left> Place(ArrivalState& state, const PlacedGraphic& placed, const Rect& rect, std::size_t order,
                          double now) {
  Track& track = state.tracks[placed.graphic];
  std::optional<Left> left;
  if (track.graphic.Get() != placed.graphic) {
    track = {.graphic = placed.graphic, .since = now, .places = {{now, rect}}, .order = order};
  } else if (track.places.back().rect != rect) {
    left = Left{track.places.back().rect, track.order};
    track.places.push_back({now, rect});
  }
  track.previousOrder = std::exchange(track.order, order);
  track.pass = state.pass;
  const double horizon = now - kSeenSeconds;
  ForgetPlaces(track.places, horizon);
  Forget(track.uncovered, horizon);
  return left;
}

/// What has come to be drawn above another that covered it is uncovered where that one stands. Only the order of
/// drawing can do that, and it changes only with the structure of the scene.
void UncoverRaised(ArrivalState& state, double now) {
  std::vector<Track*> kept;
  for (auto& [graphic, track] : state.tracks) {
    if (track.since < now) kept.push_back(&track);
  }
  for (Track* raised : kept) {
    for (const Track* other : kept) {
      const bool passed = raised->previousOrder < other->previousOrder && raised->order > other->order;
      const Rect& place = other->places.back().rect;
      if (passed && Overlap(raised->places.back().rect, place)) raised->uncovered.push_back({now, place});
    }
  }
}

}  // namespace

void Record() {
  ArrivalState& state = State();
  const double now = FrameTime::UnscaledNow();
  ++state.pass;

  std::vector<Left> left;
  std::size_t order = 0;
  for (const PlacedGraphic& placed : DrawOrder::Graphics()) {
    const std::optional<Rect> rect = DrawOrder::PressArea(placed);
    if (!rect || placed.alpha < kShownAlpha) continue;
    if (auto moved = Place(state, placed, *rect, order++, now)) left.push_back(*moved);
  }
  std::erase_if(state.tracks, [&](const auto& entry) {
    const Track& track = entry.second;
    if (track.pass == state.pass) return false;
    if (track.graphic.Get() == entry.first) left.push_back({track.places.back().rect, track.order});
    return true;
  });

  // What lay under a place that something above it left is uncovered there.
  for (const Left& place : left) {
    for (auto& [graphic, track] : state.tracks) {
      const bool wasBelow = track.since < now && track.previousOrder < place.order;
      if (wasBelow && Overlap(track.places.back().rect, place.rect)) track.uncovered.push_back({now, place.rect});
    }
  }
  if (std::exchange(state.structureRevision, Scene::StructureRevision()) != Scene::StructureRevision()) {
    UncoverRaised(state, now);
  }
}

bool HasBeenSeenAt(const Graphic& graphic, Vec2 worldPoint) {
  const auto found = State().tracks.find(&graphic);
  if (found == State().tracks.end() || found->second.graphic.Get() != &graphic) return false;
  const Track& track = found->second;
  const double horizon = FrameTime::UnscaledNow() - kSeenSeconds;
  const auto covers = [&](const Sample& sample) { return sample.rect.Contains(worldPoint); };
  return track.since <= horizon && std::ranges::all_of(track.places, covers) &&
         std::ranges::none_of(track.uncovered, covers);
}

}  // namespace Arrivals
