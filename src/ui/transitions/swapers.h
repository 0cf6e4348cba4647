// The three ways in which a node is shown and hidden. Each takes the node as it is laid out for the shown state.
#pragma once

#include "framework/nodes/axis.h"
#include "ui/transitions/show_hide.h"

/// Moves, turns or scales the node to match `HideObj`.
class TransformSwaper : public ShowHideSwaper {
 public:
  void Describe(Properties& properties) override;

  Handle<Node> HideObj;
  /// Whether positions and rotations are taken in the parent's space rather than the world's.
  bool IsLocal = false;
  bool HasPosition = false;
  bool HasRotaion = false;
  bool HasScale = false;
  ValueVector3 PositionValue = kDefault;
  ValueVector3 RotaionValue = kDefault;
  ValueVector3 ScaleValue = kDefault;
  /// When positive, both poses are read again that many seconds after the start.
  float ReInitTime = 0;

 protected:
  void OnStart() override;
  void ShowPose(bool isShow) override;
  void ShowSwapAni(bool isShow) override;

 private:
  static constexpr ValueVector3 kDefault{{1, 1, 1}, {0, 0, 0}};

  void ReadPoses();
};

/// Slides the node in from beyond an edge of the screen, or from its centre.
class UIPositionSwaper : public ShowHideSwaper {
 public:
  enum class AniTypeEnum { Out2In, In2Out };
  /// The way that a show moves along the axis. Auto comes from the nearer edge.
  enum class AniDirEnum { Auto, ToBig, ToSmall };

  void Describe(Properties& properties) override;

  Axis AniAxis = Axis::X;
  AniTypeEnum AniType = AniTypeEnum::Out2In;
  AniDirEnum AniDir = AniDirEnum::Auto;

 protected:
  void OnStart() override;
  void ShowPose(bool isShow) override;
  void ShowSwapAni(bool isShow) override;

 private:
  Vec2 HiddenLocalPosition() const;

  // Measured from the anchors, so that a bar stays at its edge when the window changes shape.
  Vec2 showPos_;
  Vec2 hidePos_;
};

constexpr auto NamesOf(UIPositionSwaper::AniTypeEnum) {
  using enum UIPositionSwaper::AniTypeEnum;
  return NameTable<UIPositionSwaper::AniTypeEnum>({{Out2In, "Out2In"}, {In2Out, "In2Out"}});
}

constexpr auto NamesOf(UIPositionSwaper::AniDirEnum) {
  using enum UIPositionSwaper::AniDirEnum;
  return NameTable<UIPositionSwaper::AniDirEnum>({{Auto, "Auto"}, {ToBig, "ToBig"}, {ToSmall, "ToSmall"}});
}

/// Fades the node's canvas group and its graphic, whichever it has. Layout: ShowAlpha, HideAlpha and the two switches.
class UIAlphaSwaper : public ShowHideSwaper {
 public:
  void Describe(Properties& properties) override;

  ValueFloat SwapValue{1, 0};
  bool IsCanvasGroup = true;
  bool IsGraphic = true;

 protected:
  void ShowPose(bool isShow) override;
  void ShowSwapAni(bool isShow) override;
};
