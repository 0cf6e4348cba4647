// The tutorial's first step, which asks whether the player wants it at all.
#pragma once

#include "lobby/tutorial/step.h"
#include "platform/ui/controls/button.h"

/// Layout: Yes, No.
class StartTipTouristyUICtrl : public CoomTouristGuidUICtrl {
 public:
  void OnClickYse();
  void OnClickNo();

  void Describe(Properties& properties) override;

 protected:
  void OnStart() override;

 private:
  void Leave(int index);

  Handle<Button> yes_;
  Handle<Button> no_;
};
