// The sequences of the summary's playback, kept together so that all of them can be cut short.
#pragma once

#include <utility>
#include <vector>

#include "platform/animation/tweens.h"

class PlaybackTimeline {
 public:
  explicit PlaybackTimeline(Handle<Component> screen) : screen_(std::move(screen)) {}

  /// Whatever the playback defers must be tied to this.
  const Handle<Component>& Screen() const { return screen_; }
  /// From then on no icon may start to fly and no dialog may open.
  bool IsSkipped() const { return isSkipped_; }

  /// A new sequence, which dies with the screen.
  TweenSequence Sequence() { return sequencesFly_.emplace_back(Tweens::Sequence(screen_)); }

  /// Completes every running animation, and the sequences that they start in turn.
  void Skip() {
    isSkipped_ = true;
    Tweens::CompleteAll();
    while (!sequencesFly_.empty()) {
      for (TweenSequence& sequence : std::exchange(sequencesFly_, {})) sequence.Complete();
    }
  }

 private:
  Handle<Component> screen_;
  std::vector<TweenSequence> sequencesFly_;
  bool isSkipped_ = false;
};
