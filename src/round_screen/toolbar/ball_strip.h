// The called balls of a tool bar: the newest waits at "CreatePos", and earlier ones roll away from it.
#pragma once

#include "framework/nodes/axis.h"
#include "platform/scene/node.h"

class BallStrip {
 public:
  struct Settings {
    /// X rolls to the right, Y downward.
    Axis direction = Axis::X;
    /// The earlier balls that make room for one more; older ones shrink away.
    int capacity = 4;
    /// From ball to ball, in the units of the inner "BallContaner".
    float step = 120;
  };

  BallStrip(Handle<Node> self, const Settings& settings);

  void Add(int number);

 private:
  void Roll(const Handle<Node>& previous) const;

  Settings settings_;
  Handle<Node> self_;
  Handle<Node> ballContaner_;
  Handle<Node> contanerFistPos_;
  Handle<Node> createPos_;
  Handle<Node> lastBall_;
};
