// The tutorial step of the first round: it points at four cells in turn, and the round daubs each when it is tapped.
#pragma once

#include "lobby/tutorial/step.h"
#include "platform/ui/controls/button.h"

/// Layout: Arrow, button. The driver is told of the taps as steps 100 to 103.
class VideoBingoGuideUICtrl : public CoomTouristGuidUICtrl {
 public:
  /// Empty while the step is not open.
  static Handle<VideoBingoGuideUICtrl> I();

  // Point at the first cell, and come back for each further one.
  void ShowArrowAndButton(const Handle<Node>& cell);
  void ContiuneTouristGuide(const Handle<Node>& cell);

  void OnClickTouristGuideButton();

  void Describe(Properties& properties) override;

 protected:
  void OnAwake() override;
  void OnStart() override;
  void OnLateUpdate() override { FollowCell(); }

 private:
  static constexpr int kFirstTap = 100;
  static constexpr int kLastTap = 103;

  void PointAt(const Handle<Node>& cell);
  /// The cell moves when the window changes shape.
  void FollowCell();

  Handle<Node> arrow_;
  Handle<Button> button_;
  Handle<Node> cell_;
  int nowTouristGuideIdex_ = kFirstTap;
};
