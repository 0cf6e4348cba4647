#include "platform/ui/controls/control.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/scene/frame_time.h"
#include "platform/scene/properties.h"
#include "platform/ui/graphics/canvas.h"
#include "platform/ui/graphics/graphic.h"

namespace {
/// A small control shrinks to this share, and a larger one by no more than so many units.
constexpr float kDeepestSquash = 0.9f;
constexpr float kMostShrink = 18;
/// A control longer than this is a panel or a backdrop, whose edges must not move.
constexpr float kLongestSquashed = 640;

// Rates of exponential decay, per second: down at once, so that the quickest tap shows, and back more gently.
constexpr float kPressDecay = 50;
constexpr float kReleaseDecay = 22;
constexpr float kSettledGap = 0.002f;
}  // namespace

void Control::Describe(Properties& properties) {
  properties("interactable", interactable_);
  properties("pressedLook", pressedLook_);
  properties("disabledLook", disabledLook_);
  properties.CopyOnly(greyed_);
}

bool Control::IsInteractable() const { return interactable_ && CanvasGroup::AllowsInteraction(OwnerNode()); }

void Control::SetInteractable(bool interactable) {
  if (std::exchange(interactable_, interactable) == interactable) return;
  held_ = false;
  RefreshGrey();
}

void Control::SetDisabledLook(bool shown) {
  disabledLook_ = shown;
  if (!interactable_) RefreshGrey();
}

void Control::RefreshGrey() {
  for (const Handle<Graphic>& graphic : std::exchange(greyed_, {})) {
    if (graphic) graphic->SetGreyed(false);
  }
  if (interactable_ || !disabledLook_) return;
  for (const Handle<Graphic>& graphic : OwnerNode().GetAllInTree<Graphic>()) {
    if (!graphic->IsGreyed()) greyed_.emplace_back(graphic)->SetGreyed(true);
  }
}

void Control::OnPointerDown(const PointerEvent&) {
  held_ = pressBegunInteractable_ = IsInteractable();
  hovered_ = true;
}

float Control::PressedSquash() const {
  const Vec2 size = OwnerNode().Size();
  const float length = std::max({size.x, size.y, 1.f});
  return length > kLongestSquashed ? 1 : std::max(kDeepestSquash, 1 - kMostShrink / length);
}

void Control::OnAwake() {
  PointerTarget::OnAwake();
  RefreshGrey();
}

void Control::OnUpdate() {
  const bool down = pressedLook_ && IsPressed();
  const float target = down ? PressedSquash() : 1;
  if (OwnerNode().Squash() == target) return;
  const float decay = down ? kPressDecay : kReleaseDecay;
  const float gap = (OwnerNode().Squash() - target) * std::exp(-decay * FrameTime::UnscaledDelta());
  OwnerNode().SetSquash(std::abs(gap) < kSettledGap ? target : target + gap);
}

void Control::OnDisable() {
  held_ = false;
  OwnerNode().SetSquash(1);
}
