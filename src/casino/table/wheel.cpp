/*
 * Turns the wheel's content to an angle or a sector and reads the sector back from its rotation.
 * Both spin methods end in SpinWheel(), which lets one spin run at a time.
 */
#include "casino/table/wheel.h"

#include <cmath>
#include <utility>

#include "core/helpers/fun_helper.h"
#include "platform/animation/tweens.h"
#include "platform/scene/properties.h"

namespace casino {
namespace {

/// In sectors. A stop that rounding has left a hair short of its sector still counts as that sector.
constexpr float kSectorTolerance = 0.001f;

float SectorAngle(int count, int index) {
  return WheelCtrl::kFullTurn / static_cast<float>(count) * static_cast<float>(index);
}

}  // namespace

void WheelCtrl::Describe(Properties& properties) { properties("wheelContent", wheelContent_); }

void WheelCtrl::OnAwake() {
  if (!wheelContent_) wheelContent_ = Require("WheelContent");
}

void WheelCtrl::SpinWheel(float stopAngle, float time, Callback<> whenDone, int direction, float speed) {
  if (std::exchange(isSpining_, true)) return;
  // Dropping earlier whole turns, together with the extra turn below, keeps the motion in the
  // chosen direction. Three seconds at 360 clockwise to 90 makes 4 turns: -1440 + 90 = -1350.
  wheelContent_->SetRotation(Angle());
  const float turns = std::nearbyint(time * speed / kFullTurn) + 1;
  Tweens::Spin(wheelContent_, turns * kFullTurn * static_cast<float>(direction) + stopAngle, time)
      .Ease(Ease::OutQuad)
      .Then(Guard(this, [this, whenDone] {
        // Cleared first, so that `whenDone` may start another spin.
        isSpining_ = false;
        FunHelper::SafeInvoke(whenDone);
      }));
}

void WheelCtrl::SpinWheelToIndex(int count, int index, float time, Callback<> whenDone, int direction, float speed) {
  SpinWheel(SectorAngle(count, index), time, std::move(whenDone), direction, speed);
}

void WheelCtrl::SetWheelIndex(int count, int index) { wheelContent_->SetRotation(SectorAngle(count, index)); }

int WheelCtrl::GetWheelIndex(int count) const {
  // With 8 sectors, 359.99 degrees gives 8.0008 after the tolerance, and the remainder brings it
  // back to sector 0.
  return count > 0 ? static_cast<int>(Angle() / SectorAngle(count, 1) + kSectorTolerance) % count : 0;
}

// glm::mod rounds down, so negative rotations work too: -1350 gives 90.
float WheelCtrl::Angle() const { return glm::mod(wheelContent_->Rotation(), kFullTurn); }

}  // namespace casino
