// Fits the camera and the root canvas to a screen whose shape is not the one the layouts were made for.
#pragma once

#include "platform/render/bitmap.h"
#include "platform/scene/node.h"

class Camera;

/// Resize is sent with the new scale rate (Vec2) whenever the root canvas has been adapted.
enum class CameraViewEvent { Resize };

/// Goes on the UI camera's node. Layout: RootCanvas (a path), RateMaxOffset, RefenceWidth, RefenceHeight.
class CameraViewAdjust : public Component {
 public:
  /// The adapter that woke last.
  static Handle<CameraViewAdjust> I();
  /// That adapter's rate, or (1, 1) without one.
  static Vec2 CurrentRate() { return I() ? I()->ScaleRate() : Vec2(1); }

  /// The root canvas's size relative to its size at start. At most one axis is above 1.
  Vec2 ScaleRate() const { return scaleRate_; }

  void Describe(Properties& properties) override;

  /// The largest difference in aspect ratio that the canvas follows.
  float RateMaxOffset = 0.3f;
  float RefenceWidth = 1334;
  float RefenceHeight = 750;
  Handle<Node> RootCanvas;

 protected:
  void OnAwake() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  float ReferenceAspect() const { return RefenceWidth / RefenceHeight; }
  void OnScreenChange();
  void UpdateOrthographcSize(float aspect);
  void UpdatePerspectiveView(float aspect);
  void UpdateCanvas(float aspect);

  Vec2 scaleRate_{1, 1};
  PixelSize oldScreenSize_;
  Handle<Camera> curentCamera_;
  float cameraOldorthographicSize_ = 0;
  Vec2 rootSize_;
};

/// Scales its node by the adapter's rate, so that a background keeps covering the canvas.
class UIViewScaler : public Component {
 public:
  void DoScale(Vec2 rate) { Owner()->SetScale(oldScale_ * rate); }

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void OnResize(Vec2 scaleRate) { DoScale(scaleRate); }

  Vec2 oldScale_{1, 1};
};
