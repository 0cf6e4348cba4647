/*
 * Looks up component factories by exact name, in the table that the run's state holds.
 */
#include "platform/layout/component_table.h"

#include "core/run_state.h"

ComponentTable& ComponentTable::Current() { return RunState<ComponentTable>(); }

ComponentFactory ComponentTable::Find(std::string_view name) const {
  const auto found = factories_.find(name);
  return found == factories_.end() ? nullptr : found->second;
}
