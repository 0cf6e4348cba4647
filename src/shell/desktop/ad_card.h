// The showing of an ad on the desktop. It can be closed at any time; a rewarded one pays once it has run to its end.
#pragma once

#include "services/ads/ad_kits.h"
#include "shell/desktop/device_prompt.h"

class AdCard : public DevicePrompt {
 public:
  /// Answers false when the card cannot be shown.
  static bool Show(AdFormat format, AdEvents events);

 protected:
  void InitUIEvent() override;
  void OnUpdate() override;
  void Cancel() override;

 private:
  AdEvents events_;
  /// Until the reward; 0 when there is none to wait for.
  float secondsLeft_ = 0;
};
