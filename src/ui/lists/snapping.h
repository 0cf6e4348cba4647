// Snaps a looping list: once a fling has slowed down, the item nearest to a fixed point glides onto it.
#pragma once

#include <vector>

#include "core/signal.h"
#include "ui/lists/looping_list.h"

/// Layout: scrollRect, fixCenter, fixPosMaxUseTime, itemHalfLength.
class FixPosScrollRectCtrl : public PointerTarget, public DragHandler {
 public:
  enum class FixPosState { None, WaitFixPos, FixPosing };

  /// Glides to the nearest of `scrollItems`; of two equally near, to the earlier.
  void FixPosition();
  /// Nothing for a target that is not among `scrollItems`. A way of less than half an item takes less than `useTime`.
  void JumpToItem(const Handle<Node>& target, float useTime);

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  void Describe(Properties& properties) override;

  Handle<LoopDynamicScrollRect> scrollRect;
  /// In the list's own space.
  Vec2 fixCenter{};
  /// Seconds.
  float fixPosMaxUseTime = 1;
  float itemHalfLength = 100;
  Handle<Node> selectItem;
  /// The items that can be chosen.
  std::vector<Handle<Node>> scrollItems;
  /// At each step of the glide, and at its end with the chosen item.
  Signal<> FixUpdate;
  Signal<Handle<Node>> OnFixFinish;

 private:
  Vec2 OffsetToCenter(const Node& item) const;
  bool WaitUntilSlow(float, int);
  bool StepGlide(float elapsed, int);

  FixPosState fixPosState_ = FixPosState::None;
  /// The whole way of the glide, and how much of it has been made.
  Vec2 fixOffset_{};
  Vec2 fixMoved_{};
  float fixPosUseTime_ = 0;
};

/// Passes the drags on its node to a snapping controller elsewhere. Layout: fixPosScrollRectCtrl.
class FixPosScrollRectEventBloack : public PointerTarget, public DragHandler {
 public:
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  void Describe(Properties& properties) override;

  Handle<FixPosScrollRectCtrl> fixPosScrollRectCtrl;
};
