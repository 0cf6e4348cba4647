/*
 * Builds a machine through overridable steps in a fixed order, and looks its symbols up by key or
 * at random.
 */
#include "casino/slots/engine/slots_machine.h"

#include "core/helpers/random_helper.h"

namespace casino {

void SlotsMachine::InitMachine() {
  ReadConfigs();
  InitEngine();
  CacheReelItems();
  AddMatchTypes();
  AddPayLines();
  SetReelSpinGroup();
  AddMachter();
  InitFnish();
}

void SlotsMachine::CacheReelItems() {
  // Starting afresh keeps a second call from listing the symbols twice. Later changes to
  // `ItemCaches` reach the random draw only through this step.
  randomReelItemList_.clear();
  for (const auto& [key, symbol] : ItemCaches) randomReelItemList_.push_back(symbol);
}

Symbol SlotsMachine::GetReelItem(std::string_view key) const {
  for (const auto& [cachedKey, symbol] : ItemCaches) {
    // With duplicate keys the first one wins.
    if (cachedKey == key) return symbol;
  }
  return nullptr;
}

Symbol SlotsMachine::RandmonGetItem() const { return RandomHelper::RandomGet(randomReelItemList_); }

}  // namespace casino
