/*
 * Turns the two answers into one way out, on which TakeClick lets only the first count. Yes
 * reports and stores this step's number; No reports kDeclined and has the rest of the tutorial
 * jumped. Leave tells the driver before the delayed close.
 */
#include "lobby/tutorial/opening_step.h"

#include "lobby/tutorial/step_numbers.h"
#include "platform/scene/properties.h"

void StartTipTouristyUICtrl::Describe(Properties& properties) {
  CoomTouristGuidUICtrl::Describe(properties);
  properties("Yes", yes_);
  properties("No", no_);
}

void StartTipTouristyUICtrl::OnStart() {
  CoomTouristGuidUICtrl::OnStart();
  yes_->onClick.Add(this, Bind(this, &StartTipTouristyUICtrl::OnClickYse));
  no_->onClick.Add(this, Bind(this, &StartTipTouristyUICtrl::OnClickNo));
  TellStart();
}

void StartTipTouristyUICtrl::OnClickYse() {
  if (!TakeClick()) return;
  Leave(nowTouristGuideIndex);
  StoreFinished();
}

void StartTipTouristyUICtrl::OnClickNo() {
  if (!TakeClick()) return;
  Leave(TutorialStep::kDeclined);
  TouristGuideManager::JumpTouristGuide();
}

void StartTipTouristyUICtrl::Leave(int index) {
  TellEnd(index);
  Fire(finishEvent_);
  CloseAfter(kLingerSeconds);
}
