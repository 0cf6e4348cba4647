// Lets the back key click the Button on its node: the close button of a dialog, say.
#pragma once

#include "platform/scene/component.h"

class BackKeyButton : public Component {
 public:
  /// Clicks the frontmost of those that the player could click, and answers whether there was one.
  static bool ClickFrontmost();
};
