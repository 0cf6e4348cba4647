/*
 * Measures what the frames of a round cost. One player plays every level in turn while a wrapper
 * around the game's frames times the step and the building of the draw list, without drawing. The
 * level with the highest mean is then played again with some frames really drawn, and their time
 * is given as a multiple of a full-window quad's. The player has to reach the map first, since
 * every round starts and ends there.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "bench/measure/measurements.h"
#include "bench/measure/meters.h"
#include "bench/measure/player.h"
#include "platform/ui/graphics/scene_renderer.h"

namespace {

/// Drawing every frame of a round would take a minute.
constexpr int kFramesPerDrawn = 8;

// MeasureWork() fills this by position, so the order of the fields matters.
struct RoomFigures {
  int level = 0;
  /// Milliseconds of processor time.
  double meanWork = 0;
  // The 99th percentile: of 1000 frames about ten are slower, so a single stray one does not
  // decide it.
  double slowWork = 0;
  double usualDrawCalls = 0;
  double mostDrawCalls = 0;
  /// The draw calls of the frame with the most, each as its shader and texture.
  std::vector<std::string> mostBatches;
};

/// In windows: what the GPU fills for a batch, counting each layer.
double CoveredArea(const DrawList& list, const DrawList::Batch& batch) {
  const auto vertices = list.Vertices();
  double area = 0;
  // Half the cross product of two sides is a triangle's area, whichever way it winds. In a target
  // of 1000 by 500, a quad over the left half is two triangles of 125,000, and 250,000 / 500,000
  // gives 0.5. Overlapping triangles count twice, and a batch without indices gives 0.
  for (std::size_t i = 0; i + 2 < batch.indices.size(); i += 3) {
    const Vec2 a = vertices[batch.indices[i]].position;
    const Vec2 b = vertices[batch.indices[i + 1]].position - a;
    const Vec2 c = vertices[batch.indices[i + 2]].position - a;
    area += std::abs(b.x * c.y - b.y * c.x) / 2;
  }
  return area / list.TargetSize().ToVec2().x / list.TargetSize().ToVec2().y;
}

std::vector<std::string> DescribeBatches(const DrawList& list) {
  std::vector<std::string> lines;
  for (const DrawList::Batch& batch : list.Batches()) {
    const Paint& paint = batch.paint;
    // A batch may have no texture, which leaves the name blank, and level 0 leaves out the note on
    // halving.
    lines.push_back(fmt::format("  {:.2f} windows, {} triangles: {} {}{}", CoveredArea(list, batch),
                                batch.indices.size() / 3, paint.shader->name,
                                paint.texture ? paint.texture->Name() : "",
                                batch.level ? fmt::format(", halved {} times", batch.level) : ""));
  }
  return lines;
}

/// The yardstick: a translucent picture over the whole window.
class BlendedQuad {
 public:
  BlendedQuad() {
    const Rect window{{}, Screen::Size().ToVec2()};
    Mesh mesh;
    mesh.AddQuad(window, kWholeTexture, kWhite);
    list_.Reset(Screen::Size());
    list_.Add(mesh, {}, {&shaders::kPicture, texture_.get()}, 1, window);
  }

  Elapsed Draw() {
    const Stopwatch watch;
    renderer_.Draw(list_, {});
    // The draw has to be finished within the watch, or the time would cover little more than
    // handing it over.
    renderer_.Finish();
    return watch.Read();
  }

 private:
  // Declared before the list, which holds a bare pointer to this texture: members are destroyed in
  // reverse, so the list goes first.
  TextureRef texture_ = Texture::FromBitmap(Bitmap(Screen::Size(), Pixel::From({1, 1, 1, 0.5f})));
  Renderer renderer_;
  DrawList list_;
};

/// Plays a level, and calls `afterFrame` for each frame of the round itself with a watch that began with the frame.
void WatchRound(Player& player, int level, const std::function<void(const Stopwatch&)>& afterFrame) {
  player.StartRound(level);
  // Wrapped after StartRound() and unwrapped before ReturnToMap(), so that the bet screen, the
  // count-in and the summary stay out of the figures. The wrapper has to call `step`, or the game
  // would stand still.
  player.Game().WrapFrames([&](const auto& step) {
    const Stopwatch watch;
    step();
    afterFrame(watch);
  });
  player.PlayRound(Player::Pace::Natural);
  // The wrapper refers to `afterFrame` and other locals of this call, so it must not outlive it.
  player.Game().WrapFrames({});
  player.ReturnToMap();
}

RoomFigures MeasureWork(Player& player, SceneRenderer& renderer, int level) {
  std::vector<double> work;
  std::vector<double> drawCalls;
  std::vector<std::string> mostBatches;
  WatchRound(player, level, [&](const Stopwatch& frame) {
    // Batching comes before the watch is read, so the work covers the game's step and the building
    // of its draw list.
    const DrawList& list = renderer.Batch();
    work.push_back(frame.Read().thread);
    // The number of lines kept serves as the record so far: counts of 40, 55 and 55 are described
    // at the first two frames. The watch has been read by then, so the describing is not measured.
    if (renderer.DrawCalls() > std::ssize(mostBatches)) mostBatches = DescribeBatches(list);
    drawCalls.push_back(renderer.DrawCalls());
  });
  // The maximum needs at least one frame, so a round must have run before this.
  const RoomFigures room{
      level, Mean(work), Quantile(work, 0.99), Median(drawCalls), std::ranges::max(drawCalls), std::move(mostBatches)};
  ReportDetail(fmt::format("level {}: {} frames, mean {:.2f} ms, 99th percentile {:.2f} ms, {} draw calls, at most {}",
                           level, work.size(), room.meanWork, room.slowWork, room.usualDrawCalls, room.mostDrawCalls));
  return room;
}

/// Frames and quads take turns, so that a busy machine slows both alike.
void MeasureDrawing(Player& player, SceneRenderer& renderer, int level) {
  BlendedQuad quad;
  std::vector<Elapsed> frames;
  std::vector<Elapsed> quads;
  int count = 0;
  WatchRound(player, level, [&](const Stopwatch& frame) {
    // Draws the frames 8, 16, 24 and so on; a round of 600 frames gives 75 pairs.
    if (++count % kFramesPerDrawn != 0) return;
    renderer.Draw();
    renderer.Finish();
    // Read before the quad is drawn, so the time holds the game's step and its drawing but not the
    // yardstick.
    frames.push_back(frame.Read());
    quads.push_back(quad.Draw());
  });

  const auto median = [](const std::vector<Elapsed>& times, double Elapsed::*clock) {
    std::vector<double> values(times.size());
    std::ranges::transform(times, values.begin(), clock);
    return Median(values);
  };
  const double frame = median(frames, &Elapsed::real);
  const double yardstick = median(quads, &Elapsed::real);
  // A ratio depends less on the machine than milliseconds do: 12 ms against a quad of 4 ms gives
  // 3.
  Report("drawn", frame / yardstick,
         fmt::format("level {}: medians {:.1f} and {:.1f} ms; {:.1f} times by processor time", level, frame, yardstick,
                     median(frames, &Elapsed::process) / median(quads, &Elapsed::process)));
}

}  // namespace

void MeasureRoundFrames() {
  Player player;
  // Declared after the player, so it is destroyed while the driver's window still stands.
  SceneRenderer renderer;
  player.Arrive();
  std::vector<RoomFigures> rooms;
  for (int level = 1; level <= Player::kLevelCount; ++level) rooms.push_back(MeasureWork(player, renderer, level));

  // The four maxima are sought apart and may name four different levels; on a tie the lowest level
  // wins.
  const RoomFigures busiest = std::ranges::max(rooms, {}, &RoomFigures::meanWork);
  const RoomFigures slowest = std::ranges::max(rooms, {}, &RoomFigures::slowWork);
  const RoomFigures usualCalls = std::ranges::max(rooms, {}, &RoomFigures::usualDrawCalls);
  const RoomFigures mostCalls = std::ranges::max(rooms, {}, &RoomFigures::mostDrawCalls);
  Report("work-mean", busiest.meanWork, fmt::format("level {}; processor time", busiest.level));
  Report("work-slow", slowest.slowWork, fmt::format("level {}; processor time", slowest.level));
  Report("calls-usual", usualCalls.usualDrawCalls, fmt::format("level {}; median of the round", usualCalls.level));
  Report("calls-most", mostCalls.mostDrawCalls, fmt::format("level {}", mostCalls.level));
  ReportDetail(fmt::format("the draw calls of the worst frame, on level {}:", mostCalls.level));
  for (const std::string& batch : mostCalls.mostBatches) ReportDetail(batch);
  MeasureDrawing(player, renderer, busiest.level);
}
