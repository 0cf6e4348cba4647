// Reports a swipe over its node along one axis.
#pragma once

#include "core/signal.h"
#include "framework/nodes/axis.h"
#include "platform/scene/node.h"
#include "platform/ui/input/pointer_handlers.h"

/// Layout: Dir, MissRate, OprationRate, SendToParent.
class GustureCapture : public Component, public DragHandler {
 public:
  void OnBeginDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  void Describe(Properties& properties) override;

  Axis Dir = Axis::X;
  /// The swipe's length in screen pixels, positive to the right or upward.
  Signal<float> OnGustureEnd;
  /// The shortest swipe, as a fraction of the screen along `Dir`.
  float MissRate = 0.05f;
  /// Drags that begin within this many seconds of the last swipe are ignored.
  float OprationRate = 0.3f;
  /// Whether the nearest detector above is told of the drag too.
  bool SendToParent = false;

 private:
  Handle<GustureCapture> OuterDetector() const;

  bool isWaitPreeUp_ = false;
  double lastOpationTime_ = 0;
};
