/*
 * Runs a step from the lists of calls in its layout. The awake and start events fire as the screen
 * opens, and Fire passes each call on to the method that it names. Whatever ends the step goes
 * through TakeClick, so it ends once: the finished state is stored at once, while the close may
 * wait for an animation. The driver is told of the start and the end if there is one, and the step
 * closes itself when a driver that was set has gone.
 */
#include "lobby/tutorial/step.h"

#include "framework/animation/clip_helpers.h"
#include "framework/scheduling/scheduler.h"
#include "framework/screens/ui_manager.h"
#include "lobby/tutorial/auto_finish.h"
#include "platform/animation/animation.h"
#include "platform/scene/properties.h"
#include "ui/transitions/show_hide.h"

void CoomTouristGuidUICtrl::Describe(Properties& properties) {
  TouristGuideUICtrl::Describe(properties);
  properties("awakeEvent", awakeEvent_);
  properties("startEvent", startEvent_);
  properties("finishEvent", finishEvent_);
  properties("ShowHidenObjes", showHidenObjes_);
}

void CoomTouristGuidUICtrl::OnAwake() { Fire(awakeEvent_); }

void CoomTouristGuidUICtrl::OnStart() {
  // Fires before the driver is told, so that StartGuide meets the step with its opening calls
  // already made.
  Fire(startEvent_);
  // On the scheduler, since a step may switch itself off for a while.
  if (touristGuideUI.WasSet()) SchudleManger::I().PerFrame([this] { return WatchDriver(); }).Attach(this);
  TellStart();
}

/// A step must not be left standing over another screen, as when the lesson's round runs out of time.
bool CoomTouristGuidUICtrl::WatchDriver() {
  // True keeps the watch running for another frame; false ends it, once the close has been asked
  // for.
  if (touristGuideUI) return true;
  Close();
  return false;
}

void CoomTouristGuidUICtrl::OnClickButton(float dealyClose) {
  if (!TakeClick()) return;
  // Otherwise the timer could still run out during the closing delay and fire its own event on an
  // answered step.
  if (const auto autoFinish = Owner()->Get<ToristAutoFinish>()) autoFinish->Cancel();
  // Stored before the delay, so that leaving in the meantime does not lose it. With a delay of
  // 0.3, the state is stored and the finish event fired at 0 seconds, and the driver is told at
  // 0.3.
  StoreFinished();
  Fire(finishEvent_);
  const auto end = [this] {
    // The driver gets a reference to this step and may read UIDatas from it, so it must be told
    // before the screen is closed.
    TellEnd(nowTouristGuideIndex);
    Close();
  };
  SchudleManger::I().Schudle(end, dealyClose, this);
}

void CoomTouristGuidUICtrl::AutoClose(float dealyClose) {
  if (!TakeClick()) return;
  StoreFinished();
  CloseAfter(dealyClose);
}

void CoomTouristGuidUICtrl::OlderPlayAnimation(const Handle<Node>& obj) {
  if (obj) AnimationExtension::OrderPlay(obj->Get<Animation>());
}

void CoomTouristGuidUICtrl::ReserverAnimation(const Handle<Node>& obj) {
  if (obj) AnimationExtension::ReserverPlay(obj->Get<Animation>());
}

void CoomTouristGuidUICtrl::SwapObjects(bool isShow) {
  for (const Handle<Node>& node : showHidenObjes_) ShowHideSwaperExtention::ShowHideSwap(node, isShow);
}

void CoomTouristGuidUICtrl::SetShowHidenObjects(bool isShow) {
  for (const Handle<Node>& node : showHidenObjes_) ShowHideSwaperExtention::SetShowHideSwap(node, isShow);
}

void CoomTouristGuidUICtrl::AddData(const std::string& text) {
  if (!text.empty()) UIDatas.push_back(text);
}

// Calls run in the order of the layout. An event that lists OnClickButton cannot end the step
// twice, since TakeClick turns the second call away.
void CoomTouristGuidUICtrl::Fire(const StepEvent& event) {
  for (const StepCall& call : event) Call(call);
}

void CoomTouristGuidUICtrl::Call(const StepCall& call) {
  // Only the argument that the method takes is read. Node paths are looked up at the time of the
  // call, not when the layout is loaded.
  switch (call.method) {
    case StepMethod::OnClickButton:
      return OnClickButton(call.seconds);
    case StepMethod::AutoClose:
      return AutoClose(call.seconds);
    case StepMethod::OlderPlayAnimation:
      return OlderPlayAnimation(Require(call.text));
    case StepMethod::ReserverAnimation:
      return ReserverAnimation(Require(call.text));
    case StepMethod::ShowObjects:
      return ShowObjects();
    case StepMethod::HiddenObjects:
      return HiddenObjects();
    case StepMethod::SetShowHidenObjects:
      return SetShowHidenObjects(call.isOn);
    case StepMethod::AddData:
      return AddData(call.text);
  }
}

void CoomTouristGuidUICtrl::StoreFinished() const {
  TouristGuideManager::SetTouristGuideState(nowTouristGuideIndex, TouristGuideCode::FinishTorist);
}

void CoomTouristGuidUICtrl::TellStart() {
  if (ITouristGuide* driver = TouristGuideUI()) driver->StartGuide(nowTouristGuideIndex, *this);
}

// The number is passed in because it need not be the step's own: the opening question may send -1,
// and the daub step sends 100 to 103.
void CoomTouristGuidUICtrl::TellEnd(int index) {
  if (ITouristGuide* driver = TouristGuideUI()) driver->EndGuide(index, *this);
}

void CoomTouristGuidUICtrl::Close() { UIManager::I().Close(myToutistUIAsset, /*isDestroy=*/true); }

void CoomTouristGuidUICtrl::CloseAfter(float seconds) {
  SchudleManger::I().Schudle(Bind(this, &CoomTouristGuidUICtrl::Close), seconds, this);
}
