/*
 * Leads the player through the three stages by a timer: each stage schedules the next, and the
 * last one waits for the button instead. The click then stores the step, tells the driver, fires
 * the finish event and closes the screen after a short delay.
 */
#include "lobby/tutorial/bet_step.h"

#include "framework/scheduling/scheduler.h"
#include "framework/widgets/highlight_mask.h"
#include "platform/scene/properties.h"

namespace {

enum Stage { kCardsStage, kBetStage, kPlayStage, kStageCount };

constexpr float kStageSeconds = 1.5f;

}  // namespace

void BingoBetGuideUICtrl::Describe(Properties& properties) {
  CoomTouristGuidUICtrl::Describe(properties);
  properties("arrows", arrows_);
  properties("heightLights", heightLights_);
  properties("button", button_);
}

void BingoBetGuideUICtrl::OnStart() {
  button_->onClick.Add(this, Bind(this, &BingoBetGuideUICtrl::OnClickTouristGuideButton));
  // Set before the base start, so that the driver is told of a step that already shows its first
  // stage.
  ShowStage(kCardsStage);
  CoomTouristGuidUICtrl::OnStart();
}

void BingoBetGuideUICtrl::ShowStage(int stage) {
  for (int i = 0; i < kStageCount; ++i) {
    arrows_.at(i)->SetActive(i == stage);
    heightLights_.at(i)->SetActive(i == stage);
  }
  Owner()->GetInTree<HightLinghtMask>()->Mask = heightLights_[stage];
  if (stage == kBetStage) ShowObjects();
  button_->Owner()->SetActive(stage == kPlayStage);
  // Stage 0 shows at 0 seconds, stage 1 at 1.5 and stage 2 at 3, where the chain stops.
  if (stage != kPlayStage) SchudleManger::I().Schudle([this, stage] { ShowStage(stage + 1); }, kStageSeconds, this);
}

void BingoBetGuideUICtrl::OnClickTouristGuideButton() {
  if (!TakeClick()) return;
  StoreFinished();
  TellEnd(nowTouristGuideIndex);
  Fire(finishEvent_);
  CloseAfter(kLingerSeconds);
}
