// Draws the scene: each camera's target, and then the window.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "platform/render/renderer.h"
#include "platform/render/work_clock.h"

class Camera;

/// Drawing needs an open Window, which must outlive the renderer.
class SceneRenderer {
 public:
  using Duration = WorkClock::duration;
  static constexpr Duration kWholeFrame = Duration::max();
  /// What the window's loop gives to new pictures in one frame, in processor time: half of a frame at sixty frames a
  /// second.
  static constexpr Duration kPictureTimePerFrame = std::chrono::milliseconds(8);

  void Draw();
  /// Draws unless the last frame drawn is still true. Answers whether it drew. Pictures that go to the GPU for the
  /// first time, as a screen's do when it opens, are handed over for at most `forPictures` of processor time a call. A
  /// frame that needs more is drawn at a later call, once all of its pictures are there, and until then the window
  /// keeps the last frame: the cost of an opening is spread over frames, and no screen shows half-built.
  /// `frameWork` is what the frame took of the thread's processor time before: a way of drawing that the driver has
  /// not met costs it a compile, which waits for a frame that leaves room for it.
  bool DrawIfChanged(Duration forPictures = kWholeFrame, Duration frameWork = {});
  /// Has the next DrawIfChanged() draw, as when the window has been uncovered.
  void Invalidate() { drawnRevision_.reset(); }

  /// Only batches what the screen shows, which needs no window.
  const DrawList& Batch();
  /// Of the screen, as last drawn or batched.
  int DrawCalls() const { return static_cast<int>(list_.Batches().size()); }
  /// Waits until everything has really been drawn, for measuring.
  void Finish() { renderer_.Finish(); }

 private:
  using Deadline = WorkClock::time_point;
  struct Limits {
    /// Until when new pictures are handed over.
    Deadline pictures = Deadline::max();
    /// Until when a frame that has handed some over may still be drawn.
    Deadline drawing = Deadline::max();
    /// Whether the frame may be held back for the driver to meet ways of drawing; otherwise it meets all that it
    /// brings.
    bool mayMeetWays = false;
    /// Whether the frame's own work leaves room for the driver to meet one.
    bool hasRoomForAWay = false;
  };

  /// False when the frame was held back by its `limits`, and nothing was drawn to the window.
  bool Draw(const Limits& limits);
  /// Fills the list with what a camera shows; null stands for the screen without a camera.
  Renderer::Pass Collect(const Camera* camera);

  Renderer renderer_;
  DrawList list_;
  /// What is left of a picture that something drawn later hides in part.
  Mesh cut_;
  std::optional<std::uint64_t> drawnRevision_;
  /// The frame shows something that is different in the next, whether or not the scene changes.
  bool fleeting_ = false;
  /// Since when the calls in a row have handed over pictures rather than draw.
  std::optional<std::chrono::steady_clock::time_point> heldSince_;
};
