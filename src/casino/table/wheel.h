// A prize wheel that spins to a chosen stop. Angles are degrees anticlockwise.
#pragma once

#include "core/callback.h"
#include "platform/scene/node.h"

namespace casino {

/// Layout: wheelContent, the part that turns, which is the child "WheelContent" unless given.
class WheelCtrl : public Component {
 public:
  static constexpr int Clockwise = -1;
  static constexpr int Anticlockwise = 1;
  static constexpr float kFullTurn = 360;

  /// `speed`, in degrees a second, sets the number of whole turns on the way. Ignored during another spin.
  void SpinWheel(float stopAngle, float time, Callback<> whenDone = {}, int direction = Clockwise,
                 float speed = kFullTurn);
  /// The same, to sector `index` of `count`.
  void SpinWheelToIndex(int count, int index, float time, Callback<> whenDone = {}, int direction = Clockwise,
                        float speed = kFullTurn);
  bool IsSpining() const { return isSpining_; }

  void SetWheelIndex(int count, int index);
  int GetWheelIndex(int count) const;
  /// Back to the angles that it started with, or to none.
  void ResetContent() { wheelContent_->SetAngles(startAngles_); }
  void Rest() { wheelContent_->SetAngles({}); }

  void Describe(Properties& properties) override;

 protected:
  void OnAwake() override;
  void OnStart() override { startAngles_ = wheelContent_->Angles(); }

 private:
  /// From 0 up to a full turn.
  float Angle() const;

  Handle<Node> wheelContent_;
  Vec3 startAngles_;
  bool isSpining_ = false;
};

}  // namespace casino
