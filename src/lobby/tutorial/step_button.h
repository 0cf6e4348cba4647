// A button of a tutorial step, whose `onClick` lists the calls that it makes on the step.
#pragma once

#include "lobby/tutorial/step.h"
#include "platform/scene/properties.h"
#include "platform/ui/controls/button.h"

/// Stands beside a Button.
class StepButton : public Component {
 public:
  void Describe(Properties& properties) override { properties("onClick", onClick_); }

 protected:
  void OnAwake() override { Require<Button>()->onClick.Add(this, Bind(this, &StepButton::OnClick)); }

 private:
  void OnClick() {
    const auto step = Owner()->GetInParents<CoomTouristGuidUICtrl>();
    if (!step->IsClicked()) step->Fire(onClick_);
  }

  StepEvent onClick_;
};
