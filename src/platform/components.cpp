#include "platform/components.h"

#include "platform/layout/component_table.h"

void AddPlatformComponents([[maybe_unused]] ComponentTable& table) {}
