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

/// Below this alpha of its groups a graphic that fades in is not shown yet. One that fades out covers what lies under
/// it until it is quite gone, as it takes the presses there until then.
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
  /// Where it took the place of another that went about the time that it came, in the world. It waits
  /// kReplacedSeconds there.
  std::vector<Rect> replaced;
  /// Tells it from the track that another graphic had at the same address.
  std::uint64_t id = 0;
  /// Its place in the order of drawing at the latest record, which the last one before it had.
  std::size_t order = 0;
  std::size_t previousOrder = 0;
  std::uint64_t pass = 0;
};

/// A place that a graphic left, by moving or going, and where it stood then in the order of drawing.
struct Left {
  Rect rect;
  std::size_t order;
  std::uint64_t track;
  double time;
};

struct ArrivalState {
  /// The key only finds a track; its graphic may be gone, and another may have its address since.
  std::unordered_map<const Graphic*, Track> tracks;
  /// The places left within the last kSeenSeconds, oldest first.
  std::vector<Left> left;
  std::uint64_t pass = 0;
  std::uint64_t lastTrack = 0;
  std::optional<std::uint64_t> structureRevision;
  /// The scene's revision at the latest record.
  std::optional<std::uint64_t> sceneRevision;
};

/// What changed in one record.
struct Changes {
  std::vector<Left> left;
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

const Track* Find(const ArrivalState& state, const Graphic& graphic) {
  const auto found = state.tracks.find(&graphic);
  return found != state.tracks.end() && found->second.graphic.Get() == &graphic ? &found->second : nullptr;
}

Left LeftBy(const Track& track, double now) { return {track.places.back().rect, track.order, track.id, now}; }

/// Records one graphic, and notes the place that it left, if it moved.
void Place(ArrivalState& state, const PlacedGraphic& placed, const Rect& rect, std::size_t order, double now,
           Changes& changes) {
  Track& track = state.tracks[placed.graphic];
  if (track.graphic.Get() != placed.graphic) {
    // The graphic that had this address before is gone, and so it left its place.
    if (!track.places.empty()) changes.left.push_back(LeftBy(track, now));
    track = {.graphic = placed.graphic, .since = now, .places = {{now, rect}}, .id = ++state.lastTrack, .order = order};
  } else if (track.places.back().rect != rect) {
    changes.left.push_back(LeftBy(track, now));
    track.places.push_back({now, rect});
  }
  track.previousOrder = std::exchange(track.order, order);
  track.pass = state.pass;
  const double horizon = now - kSeenSeconds;
  ForgetPlaces(track.places, horizon);
  Forget(track.uncovered, horizon);
  if (track.since < now - kReplacedSeconds) track.replaced.clear();
}

/// A graphic that comes where another went, or that another leaves just after it came, takes that one's place. Both
/// must have happened within kSeenSeconds.
void NoteReplacements(ArrivalState& state, double now) {
  const double horizon = now - kSeenSeconds;
  std::erase_if(state.left, [&](const Left& place) { return place.time < horizon; });
  for (auto& [graphic, track] : state.tracks) {
    if (track.since < horizon) continue;
    // One that has just come is compared with every recent place; one that came a little before, with the new ones.
    const double from = track.since == now ? horizon : now;
    for (const Left& place : state.left) {
      const bool isOther = place.track != track.id && place.time >= from;
      if (isOther && Overlap(place.rect, track.places.back().rect)) track.replaced.push_back(place.rect);
    }
  }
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

void Record(ArrivalState& state, double now) {
  ++state.pass;
  state.sceneRevision = Scene::Revision();

  Changes changes;
  std::size_t order = 0;
  for (const PlacedGraphic& placed : DrawOrder::Graphics()) {
    const std::optional<Rect> rect = DrawOrder::PressArea(placed);
    if (!rect || placed.alpha <= 0 || (placed.alpha < kShownAlpha && !Find(state, *placed.graphic))) continue;
    Place(state, placed, *rect, order++, now, changes);
  }
  // Whatever was not drawn this time left its place: hidden, faded, switched off or destroyed.
  std::erase_if(state.tracks, [&](const auto& entry) {
    const Track& track = entry.second;
    if (track.pass == state.pass) return false;
    changes.left.push_back(LeftBy(track, now));
    return true;
  });

  // What lay under a place that something above it left is uncovered there.
  for (const Left& place : changes.left) {
    for (auto& [graphic, track] : state.tracks) {
      const bool wasBelow = track.since < now && track.previousOrder < place.order;
      if (wasBelow && Overlap(track.places.back().rect, place.rect)) track.uncovered.push_back({now, place.rect});
    }
  }
  state.left.insert(state.left.end(), changes.left.begin(), changes.left.end());
  NoteReplacements(state, now);
  if (std::exchange(state.structureRevision, Scene::StructureRevision()) != Scene::StructureRevision()) {
    UncoverRaised(state, now);
  }
}

bool IsSeenIn(const ArrivalState& state, const Graphic& graphic, Vec2 worldPoint, double now) {
  const Track* const track = Find(state, graphic);
  if (!track) return false;
  const auto covers = [&](const Sample& sample) { return sample.rect.Contains(worldPoint); };
  const auto contains = [&](const Rect& rect) { return rect.Contains(worldPoint); };
  const double wait = std::ranges::any_of(track->replaced, contains) ? kReplacedSeconds : kSeenSeconds;
  return track->since <= now - wait && std::ranges::all_of(track->places, covers) &&
         std::ranges::none_of(track->uncovered, covers);
}

}  // namespace

void Record() { Record(State(), FrameTime::UnscaledNow()); }

bool HasBeenSeenAt(const Graphic& graphic, Vec2 worldPoint) {
  const double now = FrameTime::UnscaledNow();
  if (State().sceneRevision == Scene::Revision()) return IsSeenIn(State(), graphic, worldPoint, now);
  // The scene has changed since the record, as it does between frames: answer as the next record will.
  ArrivalState next = State();
  Record(next, now);
  return IsSeenIn(next, graphic, worldPoint, now);
}

}  // namespace Arrivals
