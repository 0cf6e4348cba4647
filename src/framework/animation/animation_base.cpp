/*
 * Starts a coded animation by itself, at once or after AutoPlayDelay, and reports its state
 * changes to OnStateChange.
 */
#include "framework/animation/animation_base.h"

#include "core/helpers/fun_helper.h"
#include "framework/scheduling/scheduler.h"
#include "platform/scene/properties.h"

void AnimationBaseCtrl::Describe(Properties& properties) {
  properties("PlayType", PlayType);
  properties("IsAtuoPlay", IsAtuoPlay);
  properties("AutoPlayDelay", AutoPlayDelay);
}

void AnimationBaseCtrl::OnStart() {
  if (!IsAtuoPlay) return;
  if (AutoPlayDelay <= 0) return Play();
  SchudleManger::I().Schudle([this] { Play(); }, AutoPlayDelay, this);
}

// The state is stored first, so a listener that asks State() gets the new one.
void AnimationBaseCtrl::SetState(PlayState state) {
  state_ = state;
  FunHelper::SafeInvoke(OnStateChange, *this);
}
