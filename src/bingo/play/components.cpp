/*
 * Leaves the component table as it is, since the registration function has an empty body.
 */
#include "bingo/play/components.h"

#include "platform/layout/component_table.h"

void AddPlayComponents([[maybe_unused]] ComponentTable& table) {}
