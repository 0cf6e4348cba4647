// Moves a content node behind its parent, the window, by drag, fling and wheel:
//
//   <node name="List" size="600 400">
//     <ScrollView content="Content"/>
//     <node name="Content" anchor="top" pivot="top" fill="x"> <ColumnLayout fit="height"/> </node>
//   </node>
//
// The window clips what is in it. Content smaller than the window rests on the side of its pivot.
#pragma once

#include <optional>

#include "core/signal.h"
#include "platform/ui/input/hit_test.h"
#include "platform/ui/input/pointer_handlers.h"

class ScrollView : public PointerTarget, public DragHandler, public WheelHandler {
 public:
  /// The normalised position, once in each frame in which the content has moved, whoever moved it.
  Signal<Vec2> onValueChanged;

  /// The first child unless the layout or the code names another.
  Handle<Node> Content() const;
  void SetContent(Handle<Node> content) { content_ = std::move(content); }

  bool IsHorizontal() const { return horizontal_; }
  bool IsVertical() const { return vertical_; }
  void SetAxes(bool horizontal, bool vertical);
  /// While off, only code moves the content, and drags and the wheel climb on to what lies around the view.
  bool IsDraggable() const { return draggable_; }
  void SetDraggable(bool draggable);
  bool IsDragging() const { return dragging_; }

  /// x is 0 when the left end shows and 1 at the right end; y is 0 at the bottom and 1 at the top.
  Vec2 NormalizedPosition() const;
  /// These lay the content out first, and stop a fling.
  void SetNormalizedX(float x) { SetNormalized(0, x); }
  void SetNormalizedY(float y) { SetNormalized(1, y); }

  /// Of the content, in the window's units a second.
  Vec2 Velocity() const { return velocity_; }
  void StopMoving();

  void Describe(Properties& properties) override;

 protected:
  /// What can be scrolled into view, in the content's own space.
  virtual Rect ContentRect() const { return Content()->LocalRect(); }
  /// The content's local positions between which no gap shows.
  Rect Range() const;
  /// Eases the content to a local position, until a drag or StopMoving() takes over.
  void GlideTo(Vec2 position);
  /// Moves the content for one frame when neither a drag nor a glide does.
  virtual void Coast(float seconds);

  bool TakesDrag(const PointerEvent& event) const override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  bool TakesWheel() const override { return draggable_; }
  void OnWheel(const PointerEvent& event) override;

  void OnAwake() override;
  void OnLateUpdate() override;
  void OnDisable() override;

 private:
  /// 1 on each axis that scrolls, else 0.
  Vec2 Axes() const { return {horizontal_, vertical_}; }
  Vec2 Clamped(Vec2 position) const;
  Node& Window() const { return *Content()->Parent(); }
  void SetNormalized(int axis, float value);
  void Glide(float seconds);

  Handle<Node> content_;
  bool horizontal_ = false;
  bool vertical_ = true;
  bool draggable_ = true;
  bool inertia_ = true;
  /// Whether the content can be pulled past its ends.
  bool elastic_ = true;
  bool clip_ = true;

  bool dragging_ = false;
  /// From the pointer to the content while dragging, in the window's space.
  Vec2 grip_;
  Vec2 velocity_;
  std::optional<Vec2> glideTarget_;
  Vec2 lastPosition_;
};
