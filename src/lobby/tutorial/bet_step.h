// The tutorial step that walks over the bet screen in three stages, and ends on Play Now.
#pragma once

#include "lobby/tutorial/step.h"
#include "platform/ui/controls/button.h"

/// Layout: arrows and heightLights, one of each for a stage; button. A HightLinghtMask lies somewhere
/// below it.
class BingoBetGuideUICtrl : public CoomTouristGuidUICtrl {
 public:
  void OnClickTouristGuideButton();

  void Describe(Properties& properties) override;

 protected:
  void OnStart() override;

 private:
  /// Also schedules the stage after it.
  void ShowStage(int stage);

  std::vector<Handle<Node>> arrows_;
  std::vector<Handle<Node>> heightLights_;
  Handle<Button> button_;
};
