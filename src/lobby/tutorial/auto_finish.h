// Stores tutorial steps as finished without a button: after a time, or at the first press after it.
#pragma once

#include <vector>

#include "core/enum_names.h"
#include "lobby/tutorial/step_event.h"
#include "platform/scene/component.h"

enum class AutoFinishType { Time = 0, AnyClick = 1 };

constexpr auto NamesOf(AutoFinishType) {
  using enum AutoFinishType;
  return NameTable<AutoFinishType>({{Time, "Time"}, {AnyClick, "AnyClick"}});
}

/// Layout: FinishType, dealy (seconds), autoFinish (step numbers), and finishEvent, which calls the step that it is in.
class ToristAutoFinish : public Component {
 public:
  /// Calls off a finish by time.
  void Cancel();
  void AutoFinish4() {}

  void Describe(Properties& properties) override;

 protected:
  void OnStart() override;

 private:
  void WaitForPress();
  void Finish();

  AutoFinishType finishType_ = AutoFinishType::Time;
  float dealy_ = 1;
  std::vector<int> autoFinish_;
  StepEvent finishEvent_;
};
