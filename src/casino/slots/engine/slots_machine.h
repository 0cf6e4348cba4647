// The base of a concrete machine: an engine, its symbols and its settings, built by the steps that a subclass fills in.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "casino/slots/engine/slots_engine.h"
#include "data/tables/key_value_sheet.h"

namespace casino {

class SlotsMachine {
 public:
  explicit SlotsMachine(std::string id) : Id(std::move(id)) {}
  virtual ~SlotsMachine() = default;

  /// Runs the steps below, in their order.
  virtual void InitMachine();

  /// None for an unknown key.
  virtual Symbol GetReelItem(std::string_view key) const;
  virtual Symbol RandmonGetItem() const;
  virtual SpinResult Spin(const SpinInput& input) { return Engine->Spin(input); }
  virtual void SetLockMap(bool v, const std::vector<CellLock>& items) { Engine->SetLockMap(v, items); }

  const std::string Id;
  std::unique_ptr<SlotsEngine> Engine;
  /// The machine's symbols by key.
  std::vector<std::pair<std::string, Symbol>> ItemCaches;
  KeyValueSheet MachineConfigs;

 protected:
  virtual void ReadConfigs() {}
  virtual void InitEngine() {}
  /// An override fills `ItemCaches` and then calls this.
  virtual void CacheReelItems();
  virtual void AddMatchTypes() {}
  virtual void AddPayLines() {}
  virtual void SetReelSpinGroup() {}
  virtual void AddMachter() {}
  virtual void InitFnish() {}

 private:
  std::vector<Symbol> randomReelItemList_;
};

using ISlotsMachine = SlotsMachine;

}  // namespace casino
