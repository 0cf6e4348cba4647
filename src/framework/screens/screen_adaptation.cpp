/*
 * Remembers the camera's and the canvas's size at start, compares the screen size each frame and,
 * on a change, derives the new view and canvas size from those first values, so repeated changes
 * do not add up. The resulting rate is broadcast, and UIViewScaler applies it to its node's first
 * scale.
 */
#include "framework/screens/screen_adaptation.h"

#include <algorithm>

#include "framework/messages/message_bus.h"
#include "platform/scene/properties.h"
#include "platform/ui/graphics/camera.h"

namespace {

struct LatestAdapter {
  Handle<CameraViewAdjust> adapter;
};

}  // namespace

Handle<CameraViewAdjust> CameraViewAdjust::I() { return RunState<LatestAdapter>().adapter; }

void CameraViewAdjust::Describe(Properties& properties) {
  properties("RateMaxOffset", RateMaxOffset);
  properties("RefenceWidth", RefenceWidth);
  properties("RefenceHeight", RefenceHeight);
  properties("RootCanvas", RootCanvas);
}

void CameraViewAdjust::OnAwake() { RunState<LatestAdapter>().adapter = this; }

void CameraViewAdjust::OnStart() {
  curentCamera_ = Owner()->Get<Camera>();
  if (!curentCamera_) return;
  cameraOldorthographicSize_ = curentCamera_->OrthographicSize();
  if (RootCanvas) rootSize_ = RootCanvas->Size();
  OnScreenChange();
}

void CameraViewAdjust::OnUpdate() {
  if (Screen::Size() != oldScreenSize_) OnScreenChange();
}

void CameraViewAdjust::OnScreenChange() {
  // A minimised window may report no area, which has no aspect ratio.
  const Vec2 pixels = Screen::Size().ToVec2();
  // Returns before the size is stored, so the next usable size still counts as a change.
  if (!curentCamera_ || pixels.x <= 0 || pixels.y <= 0) return;
  oldScreenSize_ = Screen::Size();

  const float aspect = pixels.x / pixels.y;
  if (curentCamera_->IsOrthographic()) {
    UpdateOrthographcSize(aspect);
  } else {
    UpdatePerspectiveView(aspect);
  }
  if (RootCanvas) UpdateCanvas(aspect);
}

void CameraViewAdjust::UpdateOrthographcSize(float aspect) {
  // At 4:3 the default reference gives 1.779 / 1.333, a factor of about 1.33; a screen wider than
  // the reference keeps the size at start.
  curentCamera_->SetOrthographicSize(cameraOldorthographicSize_ * std::max(ReferenceAspect() / aspect, 1.f));
}

void CameraViewAdjust::UpdatePerspectiveView(float aspect) {
  // With the defaults the view fills the screen for aspects from about 1.48 to 2.08. At 2.4 its
  // width becomes 2.08 / 2.4, about 0.87, and it is centred.
  const Vec2 room((ReferenceAspect() + RateMaxOffset) / aspect, aspect / (ReferenceAspect() - RateMaxOffset));
  curentCamera_->SetViewport(Rect::Around(Vec2(0.5f), glm::min(room, Vec2(1))));
}

void CameraViewAdjust::UpdateCanvas(float aspect) {
  const float reference = ReferenceAspect();
  const float followed = std::clamp(aspect, reference - RateMaxOffset, reference + RateMaxOffset);
  // With the defaults an aspect of 2 gives 2 / 1.779, so (1.12, 1); beyond 2.08 the rate stays at
  // about 1.17.
  scaleRate_ = glm::max(Vec2(followed / reference, reference / followed), Vec2(1));
  RootCanvas->SetSize(rootSize_ * scaleRate_);
  MessageManger::SendMessage(CameraViewEvent::Resize, scaleRate_);
}

void UIViewScaler::OnStart() {
  oldScale_ = Owner()->Scale();
  MessageManger::AddEvent(this, CameraViewEvent::Resize, &UIViewScaler::OnResize);
  // Catches up with a Resize that was sent before this node subscribed.
  DoScale(CameraViewAdjust::CurrentRate());
}

void UIViewScaler::OnDestroy() { MessageManger::RemoveEvent(this); }
