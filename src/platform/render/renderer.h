// Hands draw lists to GL ES. It needs an open Window, and must go before the window does.
#pragma once

#include <memory>
#include <optional>

#include "platform/render/draw_list.h"
#include "platform/render/texture.h"
#include "platform/render/work_clock.h"

class RenderTarget;

class Renderer {
 public:
  struct Pass {
    /// The window when null.
    RenderTarget* target = nullptr;
    /// Left out when the list paints every pixel anyway.
    std::optional<Color> clear;
    /// For shaders that move, or that measure in design units.
    float seconds = 0;
    float pixelsPerUnit = 1;
  };

  Renderer();
  ~Renderer();

  void Draw(const DrawList& list, const Pass& pass);
  /// Deletes pictures that are no longer used, at least one, until `deadline`.
  void DeleteRetired(WorkClock::time_point deadline);
  /// Whether the GPU has all that drawing `list` needs of pictures.
  bool IsReady(const DrawList& list);
  /// Hands the GPU the pictures that `list` draws and that it has not got yet: at least a band of one, and more until
  /// `deadline`. Answers whether all of them are there, so that drawing the list costs no picture of its own. With a
  /// deadline of `time_point::min()` it only asks the loader's thread for them.
  bool HandOver(const DrawList& list, WorkClock::time_point deadline);
  /// A driver takes milliseconds over each way of drawing when it first meets it: a shader with a blend, sampling the
  /// texture itself or a halved copy. How many of them drawing `list` to the window would meet.
  int NewWays(const DrawList& list) const;
  /// Has the driver meet one of the ways of drawing of `list` that it has not, in a batch whose pictures are all
  /// there. Answers false when there is none. It scribbles on the window: draw a frame afterwards.
  bool MeetNewWay(const DrawList& list, const Pass& pass);
  /// Each call has the driver meet one more of the common ways of drawing, so that the cost does not fall on the
  /// opening of a screen. It scribbles on the window too.
  void WarmUp();
  /// Waits until everything has really been drawn, for measuring.
  void Finish();

 private:
  class Device;
  /// Binds the target and sets what every batch shares.
  void Begin(const DrawList& list, const Pass& pass);

  std::unique_ptr<Device> device_;
  std::size_t warmedUp_ = 0;
  /// Drawn in every way, and kept between calls.
  TextureRef warmUpTexture_;
};
