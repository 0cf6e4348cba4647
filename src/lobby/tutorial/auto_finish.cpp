/*
 * Waits out the delay, then either finishes or begins to watch for a press, as the type says. Both
 * ways end in Finish, which fires the event on the enclosing step and then stores the listed step
 * numbers.
 */
#include "lobby/tutorial/auto_finish.h"

#include "framework/scheduling/scheduler.h"
#include "lobby/tutorial/step.h"
#include "platform/scene/properties.h"
#include "platform/ui/input/input.h"

void ToristAutoFinish::Describe(Properties& properties) {
  properties("FinishType", finishType_);
  properties("dealy", dealy_);
  properties("autoFinish", autoFinish_);
  properties("finishEvent", finishEvent_);
}

void ToristAutoFinish::OnStart() {
  const auto next = finishType_ == AutoFinishType::Time ? &ToristAutoFinish::Finish : &ToristAutoFinish::WaitForPress;
  SchudleManger::I().Schudle(Bind(this, next), dealy_, this);
}

void ToristAutoFinish::Cancel() { SchudleManger::I().UnSchudle(Bind(this, &ToristAutoFinish::Finish)); }

// The watch goes on while no pointer is held. With a delay of 1, a tap that is over by 0.8 seconds
// does not count, but one at 1.2 does.
void ToristAutoFinish::WaitForPress() {
  SchudleManger::I()
      .PerFrame([] { return !Input::IsPointerHeld(); })
      .Attach(this)
      .FinishCallback(Bind(this, &ToristAutoFinish::Finish));
}

void ToristAutoFinish::Finish() {
  if (const auto step = Owner()->GetInParents<CoomTouristGuidUICtrl>()) step->Fire(finishEvent_);
  for (const int index : autoFinish_) TouristGuideManager::SetTouristGuideState(index, TouristGuideCode::FinishTorist);
}
