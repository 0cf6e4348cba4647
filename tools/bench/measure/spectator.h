// Watches the tour's frames as the window's loop would draw them, and keeps what each screen's openings cost.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "bench/measure/meters.h"
#include "bench/measure/player.h"
#include "platform/ui/graphics/scene_renderer.h"

/// Draws as the window's loop does while a screen opens, and otherwise only now and then, which saves minutes.
class Spectator {
 public:
  /// `framesPerOpening` are drawn in a row whenever another screen has come to the top.
  Spectator(Player& player, int framesPerOpening, int framesPerGlance);
  ~Spectator();
  Spectator(const Spectator&) = delete;
  Spectator& operator=(const Spectator&) = delete;

  struct Frame {
    Elapsed time;
    /// Processor time of the main thread in the game's own step; the rest of `time.thread` went into drawing.
    double stepThread = 0;
    std::string place;
  };
  /// For each screen, its longest frame by the clock and where that was.
  const std::map<std::string, Frame>& LongestFrames() const { return longest_; }

  /// The first `framesPerOpening` frames after a screen has come to the top, that in which it came among them.
  struct Opening {
    /// The one with the most processor time on the main thread: the screen's opening work.
    Frame busiest;
    /// The longest by the clock, the rasteriser's threads and the rest of the machine included.
    Frame longest;
    /// Processor time of the main thread over all of them, in milliseconds.
    double thread = 0;
  };
  /// For each screen, its costliest opening: the greatest `busiest`, and apart from it the greatest `longest`.
  const std::map<std::string, Opening>& Openings() const { return openings_; }

 private:
  void RunFrame(const std::function<void()>& step);
  void Note(const Frame& frame);
  /// Keeps what the opening that has just ended cost, where it cost more than the screen's earlier ones.
  void Keep();

  Player& player_;
  int framesPerOpening_;
  int framesPerGlance_;
  SceneRenderer renderer_;
  std::string screen_ = "splash";
  int framesSinceOpening_ = 0;
  Opening opening_;
  std::map<std::string, Frame> longest_;
  std::map<std::string, Opening> openings_;
};
