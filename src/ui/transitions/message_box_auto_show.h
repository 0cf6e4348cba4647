// A message box that pops out while its owner overlaps a given area, such as the window of a list.
#pragma once

#include "platform/animation/tween.h"
#include "platform/scene/node.h"

class MsgBoxAutoShowCtrl : public Component {
 public:
  /// For the screen to call whenever the owner may have moved.
  void DoUpdate();
  void HideMsgBox();

  void Describe(Properties& properties) override;

 protected:
  void OnStart() override;

 private:
  Handle<Node> messageBox_;
  /// Where the box waits while hidden.
  Handle<Node> startPos_;
  Handle<Node> showRect_;
  float aniTime_ = 0.3f;

  bool nowIsShow_ = false;
  /// In the space of showRect_.
  Rect checkRect_;
  Vec2 targetPos_;
  Tween popping_;
};
