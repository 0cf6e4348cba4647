// The base of a slot game's controller. A spin is decided at once, then the reels play, then the after-spin tasks run.
// A concrete game makes the machine, refuses spins, plays the reels, credits wins and chains auto and free spins.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "casino/slots/engine/slots_machine.h"
#include "casino/slots/game/slot_events.h"
#include "core/tasks/task_sequence.h"
#include "platform/scene/node.h"
#include "platform/scene/routine.h"

namespace casino {

/// Layout: MachineId.
class SlotsGameMain : public Component {
 public:
  /// The controller that woke last.
  static Handle<SlotsGameMain> I();

  /// Makes the machine and reads its "BetList".
  virtual void InitGameMain();
  /// Picks the bet whose total is nearest to one percent of the player's chips.
  virtual void InitLineBets(std::int64_t playerChips, int lineCount);
  std::int64_t LineBetCount() const { return LineBetList.at(LineBetIndex); }
  virtual std::int64_t GetTotalBetCount() const;
  /// An index outside the list is ignored.
  virtual void UpdateLineBetIndex(int index);
  /// `count` is the number of free spins, and matters only for those.
  virtual void UpdateSpinType(SlotSpinType spinType, int count);

  virtual void Spin(const SpinInput& input);
  virtual void StartAutoSpin(int count);
  virtual void StopAutoSpin(bool isClearnCount);
  /// These two also spin, when no spin is under way.
  virtual void StartAutoSpin(const SpinInput& input, int count);
  virtual void StartFreeSpinGroup(const SpinInput& input, int count);
  /// Counts a finished spin off its groups. The kit never calls it.
  virtual void CheckSpinType(const SpinInput& input);

  void Describe(Properties& properties) override;

  std::string MachineId;
  std::unique_ptr<SlotsMachine> Machine;
  SGMState GameMainState = SGMState::StartInit;
  SpinInput LastSpinInput;
  casino::SpinResult SpinResult;

  std::vector<std::int64_t> LineBetList;
  int LineBetIndex = 0;
  /// What the screen shows as won; the kit never changes it.
  std::int64_t TotalWinCount = 0;

  SlotSpinType SpinType = SlotSpinType::Cost;
  bool IsAutoSpin = false;
  int FreeSpinCount = 0;
  int AutoSpinCount = 0;
  int ReSpinCount = 0;

 protected:
  void OnAwake() override;

  virtual void CreateMachine() {}
  /// The kit refuses nothing, not even a spin during another.
  virtual bool CheckCanSpin(const SpinInput&) { return true; }
  virtual void OnSpinStart(const SpinInput& input);
  virtual Routine SpinRoutine();
  virtual Routine SpinReels(casino::SpinResult result);
  virtual void OnSpinFinish(const casino::SpinResult& result);
  /// An override adds its own tasks to `taskQuence` before calling this.
  virtual void AddSpinFinishTask(const casino::SpinResult& result);
  virtual void UserSpinTaskFinish();

  TaskQuence taskQuence;
};

}  // namespace casino
