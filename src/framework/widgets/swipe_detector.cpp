/*
 * Measures a drag from press to release along `Dir` and signals it when it is long enough. Begin
 * and end are also passed to an active outer detector if SendToParent is set, whether or not this
 * one accepted the drag.
 */
#include "framework/widgets/swipe_detector.h"

#include <cmath>

#include "platform/render/screen.h"
#include "platform/scene/frame_time.h"
#include "platform/scene/properties.h"

void GustureCapture::Describe(Properties& properties) {
  properties("Dir", Dir);
  properties("MissRate", MissRate);
  properties("OprationRate", OprationRate);
  properties("SendToParent", SendToParent);
}

void GustureCapture::OnBeginDrag(const PointerEvent& event) {
  if (FrameTime::Now() - lastOpationTime_ > OprationRate) isWaitPreeUp_ = true;
  if (const auto outer = OuterDetector()) outer->OnBeginDrag(event);
}

void GustureCapture::OnEndDrag(const PointerEvent& event) {
  if (isWaitPreeUp_ && !OnGustureEnd.IsEmpty()) {
    isWaitPreeUp_ = false;
    const float distance = Along(event.position - event.pressPosition, Dir);
    // At 0.05 on a screen 1920 wide, a swipe must exceed 96 pixels. A shorter drag leaves
    // lastOpationTime_ alone, so it starts no waiting period.
    if (std::abs(distance) > Along(Screen::Size().ToVec2(), Dir) * MissRate) {
      lastOpationTime_ = FrameTime::Now();
      OnGustureEnd(distance);
    }
  }
  if (const auto outer = OuterDetector()) outer->OnEndDrag(event);
}

Handle<GustureCapture> GustureCapture::OuterDetector() const {
  if (!SendToParent || !Owner() || !Owner()->Parent()) return {};
  const Handle<GustureCapture> outer = Owner()->Parent()->GetInParents<GustureCapture>();
  return outer && outer->Owner()->IsActive() ? outer : nullptr;
}
