/*
 * Keeps one screen for all the taps instead of opening one for each cell. Every accepted tap is
 * reported to the driver under a running number and hides the screen; ContiuneTouristGuide brings
 * it back at the next cell, and the last tap stores the step and closes it.
 */
#include "lobby/tutorial/daub_step.h"

#include "core/run_state.h"
#include "framework/scheduling/scheduler.h"
#include "platform/scene/properties.h"

Handle<VideoBingoGuideUICtrl> VideoBingoGuideUICtrl::I() { return RunState<Handle<VideoBingoGuideUICtrl>>(); }

void VideoBingoGuideUICtrl::Describe(Properties& properties) {
  CoomTouristGuidUICtrl::Describe(properties);
  properties("Arrow", arrow_);
  properties("button", button_);
}

void VideoBingoGuideUICtrl::OnAwake() {
  CoomTouristGuidUICtrl::OnAwake();
  RunState<Handle<VideoBingoGuideUICtrl>>() = this;
}

void VideoBingoGuideUICtrl::OnStart() {
  button_->onClick.Add(this, Bind(this, &VideoBingoGuideUICtrl::OnClickTouristGuideButton));
  arrow_->SetActive(false);
  // Arrow and objects are hidden before the base start tells the driver, or a driver that shows
  // them in answer would have them hidden again.
  SetShowHidenObjects(false);
  CoomTouristGuidUICtrl::OnStart();
}

void VideoBingoGuideUICtrl::ShowArrowAndButton(const Handle<Node>& cell) {
  ShowObjects();
  PointAt(cell);
}

void VideoBingoGuideUICtrl::ContiuneTouristGuide(const Handle<Node>& cell) {
  Owner()->SetActive(true);
  ++nowTouristGuideIdex_;
  // TakeClick lets one tap through, so each further cell needs the answer cleared.
  isClicked_ = false;
  PointAt(cell);
}

void VideoBingoGuideUICtrl::PointAt(const Handle<Node>& cell) {
  cell_ = cell;
  arrow_->SetActive(true);
  FollowCell();
}

void VideoBingoGuideUICtrl::FollowCell() {
  if (cell_) arrow_->SetWorldPosition(cell_->WorldPosition());
}

void VideoBingoGuideUICtrl::OnClickTouristGuideButton() {
  if (!TakeClick()) return;
  TellEnd(nowTouristGuideIdex_);
  if (nowTouristGuideIdex_ == kFirstTap) {
    HiddenObjects();
    arrow_->SetActive(false);
    SchudleManger::I().Schudle([this] { Owner()->SetActive(false); }, kLingerSeconds, this);
  } else if (nowTouristGuideIdex_ == kLastTap) {
    // Stores the step's own number, nowTouristGuideIndex, not the running tap number.
    StoreFinished();
    Close();
  } else {
    Owner()->SetActive(false);
  }
}
