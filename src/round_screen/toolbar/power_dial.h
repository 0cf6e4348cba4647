// A tool bar's power panel: the power being charged, its charge, and the cool-down after it was fired.
#pragma once

#include "platform/animation/tween.h"
#include "platform/scene/node.h"
#include "round_engine/round/round_events.h"

class BingoPowers;
class Image;

class PowerDial : public Tracked {
 public:
  /// Follows `powers` from now on.
  PowerDial(Handle<Node> self, BingoPowers& powers);
  /// Throws when `self` lacks a part that the dial shows, so that its screen can be refused as it loads.
  static void RequireParts(const Handle<Node>& self);

  Vec2 IconPosition() const { return powerIcon_->WorldPosition(); }
  /// The player has found the icon: if the hand is pointing at it, it never will again.
  void DismissHandTip();

 private:
  void UpdatePowerState(const PowerStateChange& change);
  void SetPowerSliderValue(int value, bool isAni);
  void ShowHandTip();

  Handle<BingoPowers> powers_;
  Handle<Node> self_;
  Handle<Image> progress_;
  Handle<Node> powerUp_;
  Handle<Image> cooling_;
  Handle<Node> powerIcon_;
  Handle<Image> itemIcon_;
  Handle<Node> noPower_;
  Handle<Node> handTip_;
  Tween chargeTween_;
};
