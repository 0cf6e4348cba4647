// The base of the rooms that play the game of rules/rescue_rule.h. A room supplies the pictures and the moment at which
// a captive goes free.
#pragma once

#include <map>

#include "rooms/rules/rescue_rule.h"
#include "rooms/views/walking_view.h"

namespace rooms {

class RescueView : public WalkingView {
 protected:
  /// How long the hero stays with each captive.
  static constexpr float kGreetingSeconds = 1.5f;

  void DoNodeSelectSpecilAction(const DaubResult& result) override;
  void AddNodeSelectAnimationTask(TweenSequence& sequence, const DaubResult& result) override;

  /// Shows a captive who has been found but is not free yet.
  virtual Handle<Node> PlaceCaptive(const BingoGridNode& cell) = 0;
  /// Appends what happens once the hero has arrived.
  virtual void AddRelease(TweenSequence& sequence, const BingoGridNode& cell) = 0;
  /// The picture on a captive's cell. Like the figure, it is placed when it is first asked for.
  Handle<Node>& CaptiveOn(const BingoGridNode& cell);

 private:
  std::map<const BingoGridNode*, Handle<Node>> captives_;
};

}  // namespace rooms
