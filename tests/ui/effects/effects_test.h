// The fixture of the effects' tests: a bare stage on which layouts may name the common UI's components.
#pragma once

#include <gmock/gmock.h>

#include "platform/layout/component_table.h"
#include "support/framework_test.h"
#include "ui/components.h"

class EffectsTest : public FrameworkTest {
 protected:
  EffectsTest() { AddUiComponents(ComponentTable::Current()); }
};

MATCHER_P2(IsAt, x, y, "") { return glm::distance(arg, Vec2(x, y)) < 0.05f; }
