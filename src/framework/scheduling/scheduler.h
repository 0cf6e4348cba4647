// The game's one clock for deferred work. It ticks after every frame's updates, on unscaled time. Main thread only.
//
//   SchudleManger::I().Schudle([this] { Close(); }, 0.5f, this);  // dropped if `this` goes first
//   SchudleManger::I().NextFrame(Bind(this, &Lobby::Refresh));
//   SchudleManger::I().LoopSchudle({this, &Lobby::CountDown}, 1).Immediately();
#pragma once

#include "framework/scheduling/schedule.h"
#include "framework/services/service.h"

class SchudleManger : public SingleObject<SchudleManger>, public Schudler {
 public:
  SchudleManger();

  /// Runs `action` after `time` seconds of scaled time, whatever is stopped or cancelled meanwhile.
  void MustExecuteSchudle(Callback<> action, float time);

  /// When set, it receives what scheduled work throws; otherwise that is logged as a warning.
  Callback<const std::exception&> ExceptionHandler;

 protected:
  void OnLateUpdate() override;

 private:
  void ReportFailure(const std::exception& failure) const;
};
