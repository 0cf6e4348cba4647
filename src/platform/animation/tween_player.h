// The list of all running tweens, which the frame moves on.
#pragma once

#include <memory>
#include <vector>

class Timeline;

class TweenPlayer {
 public:
  static TweenPlayer& I();
  ~TweenPlayer();

  void Add(std::shared_ptr<Timeline> timeline) { timelines_.push_back(std::move(timeline)); }
  /// Oldest first, so that of two tweens on one property the later has the last word.
  std::vector<std::shared_ptr<Timeline>> Snapshot() const;
  /// The frame's step. A tween that a callback starts meanwhile waits for the next frame.
  void Advance();

 private:
  std::vector<std::shared_ptr<Timeline>> timelines_;
};
