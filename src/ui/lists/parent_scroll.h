// A scroll view that hands its drags to others, who may hand them back.
#pragma once

#include "platform/ui/controls/scroll_view.h"

class ExecuteParentScroll : public ScrollView {
 public:
  /// The scroll view's own handling.
  void RealDragBegin(const PointerEvent& event) { ScrollView::OnBeginDrag(event); }
  void RealDrag(const PointerEvent& event) { ScrollView::OnDrag(event); }
  void RealDragEnd(const PointerEvent& event) { ScrollView::OnEndDrag(event); }

  Callback<const PointerEvent&> beginHandler;
  Callback<const PointerEvent&> dragHandler;
  Callback<const PointerEvent&> endDragHander;

 protected:
  /// In any direction: the handlers decide whose drag it is.
  bool TakesDrag(const PointerEvent&) const override { return IsDraggable(); }
  void OnBeginDrag(const PointerEvent& event) override { beginHandler(event); }
  void OnDrag(const PointerEvent& event) override { dragHandler(event); }
  void OnEndDrag(const PointerEvent& event) override { endDragHander(event); }
};
