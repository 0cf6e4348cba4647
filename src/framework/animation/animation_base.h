// The base of animations that are written in code: a play mode, a reported state, and an automatic start.
#pragma once

#include "core/callback.h"
#include "core/enum_names.h"
#include "platform/scene/node.h"

/// Layout: PlayType, IsAtuoPlay, AutoPlayDelay.
class AnimationBaseCtrl : public Component {
 public:
  enum class LoopType { Onece, Loop, Yoyo };
  enum class PlayState { Init, Playing, Stop, PlayEnd };

  /// An override calls these first, and then starts or ends its own run.
  virtual void Play() { SetState(PlayState::Playing); }
  virtual void Stop() { SetState(PlayState::Stop); }
  PlayState State() const { return state_; }

  void Describe(Properties& properties) override;

  /// What it means is up to each subclass.
  LoopType PlayType = LoopType::Loop;
  bool IsAtuoPlay = true;
  /// In seconds.
  float AutoPlayDelay = 0;
  Callback<AnimationBaseCtrl&> OnStateChange;

 protected:
  void OnStart() override;
  /// Also reports the change.
  void SetState(PlayState state);

 private:
  PlayState state_ = PlayState::Init;
};

constexpr auto NamesOf(AnimationBaseCtrl::LoopType) {
  using enum AnimationBaseCtrl::LoopType;
  return NameTable<AnimationBaseCtrl::LoopType>({{Onece, "Onece"}, {Loop, "Loop"}, {Yoyo, "Yoyo"}});
}
