// Lets the back key leave a dialog the way its own close button does. A layout puts <BackKey/> beside the Button that
// closes a dialog; the back key then clicks the frontmost such button that a tap could reach, so that a dialog closes
// before anything beneath it hears the key, and nothing under a tutorial step's mask is pressed. While the dialog
// itself is in the way (as it pops in), the key does nothing, and so it does while an overlay with no way out, such as
// a wait spinner, holds the whole screen.
#pragma once

#include "platform/scene/component.h"

class BackKey : public Component {
 public:
  /// Clicks the button that the back key stands for now, which does nothing while it is not interactable. False when
  /// no dialog takes the key, which is then left to the screen.
  static bool Press();
};
