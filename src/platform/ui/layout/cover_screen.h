// Makes a centred node as large as the window. The canvas follows the window's shape only so far, and a background or a
// backdrop must not leave bars beyond it.
#pragma once

#include "platform/ui/layout/auto_layout.h"

class CoverScreen : public AutoLayout {
 private:
  bool Update() override;
};
