// Draws the scene: each camera's target, and then the window.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/render/renderer.h"

class Camera;

/// Drawing needs an open Window, which must outlive the renderer.
class SceneRenderer {
 public:
  void Draw() { Draw(/*mayWarmUp=*/false); }
  /// Draws unless the last frame drawn is still true. Answers whether it drew.
  bool DrawIfChanged();
  /// Has the next DrawIfChanged() draw, as when the window has been uncovered.
  void Invalidate() { drawnRevision_.reset(); }

  /// Only batches what the screen shows, which needs no window.
  const DrawList& Batch();
  /// Of the screen, as last drawn or batched.
  int DrawCalls() const { return static_cast<int>(list_.Batches().size()); }
  /// Waits until everything has really been drawn, for measuring.
  void Finish() { renderer_.Finish(); }

 private:
  /// `mayWarmUp`: the driver may meet one more way of drawing, unless the frame is costly already.
  void Draw(bool mayWarmUp);
  /// Fills the list with what a camera shows; null stands for the screen without a camera.
  Renderer::Pass Collect(const Camera* camera);

  Renderer renderer_;
  DrawList list_;
  /// What is left of a picture that something drawn later hides in part.
  Mesh cut_;
  std::optional<std::uint64_t> drawnRevision_;
  /// The frame shows something that is different in the next, whether or not the scene changes.
  bool fleeting_ = false;
};
