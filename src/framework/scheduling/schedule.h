// The list of deferred work behind the frame scheduler: one-shot delays, repeating calls and frame-counted calls.
// Game code reaches it as SchudleManger::I() (scheduler.h).
#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "core/callback.h"
#include "framework/scheduling/call_once_key.h"
#include "framework/scheduling/loop_function.h"

/// Times are seconds. Items run in the order they were added; one whose owner has gone is dropped unrun.
class Schudler {
  struct SchudelItem;

 public:
  /// An owner that is already dead when the item is added counts as no owner.
  using Owner = Handle<const Tracked>;

  /// Chains settings onto a repeating item that was just added.
  class LoopSeter {
   public:
    /// False when no item was added; the settings then do nothing.
    explicit operator bool() const { return item_ != nullptr; }

    /// Makes the first call at the next tick instead of after one period.
    LoopSeter& Immediately();
    LoopSeter& Attach(const Owner& owner);
    /// Called once the function answers false, but not when the item is removed or fails.
    LoopSeter& FinishCallback(Callback<> callback);

   private:
    friend class Schudler;
    std::shared_ptr<SchudelItem> item_;
  };

  /// `exceptionHandler` receives whatever the items throw.
  explicit Schudler(Callback<const std::exception&> exceptionHandler);

  /// One tick: runs what is due, then adds `frameTime` and one frame to what is left.
  void Tick(float frameTime);

  void Schudle(Callback<> action, float time, const Owner& owner = {});
  /// Ignored while an item with this key is pending or running: the first request wins.
  void CallOnce(const CallOnceKey& key, Callback<> action, float time, const Owner& owner = {});
  void UnSchudle(const Callback<>& action);
  void UnSchudle(const Owner& owner);
  /// Drops every one-shot item. Repeating and frame items stay.
  void ClearnAll();

  /// Calls `func` every `perTime`. Time beyond the period is discarded, so a loop drifts by up to a frame per call.
  LoopSeter LoopSchudle(LoopFunction func, float perTime);
  void LoopSchudle(LoopFunction func, const Owner& owner, float perTime, bool immediately = false,
                   Callback<> finshCallback = {});
  LoopSeter PerFrame(LoopFunction func) { return LoopSchudle(std::move(func), 0); }
  void RemoveLoopSchudle(const LoopFunction& func);
  void RemoveLoopSchudle(const Owner& owner);
  void RemoveLoopSchudleAll();
  /// A stopped loop gathers no time, but a call that was already due is still made.
  void StopLoopSchudle(const LoopFunction& func);
  void ContinueLoopSchudle(const LoopFunction& func);
  bool HasLoopSchudle(const LoopFunction& func) const;

  /// Runs `action` in the next frame's tick. Frame items have no owner: pass a Bind or Guard callback.
  void NextFrame(Callback<> action) { NextFrame(1, std::move(action)); }
  void NextFrame(int count, Callback<> action);
  void NextFrameCallOnce(const CallOnceKey& key, Callback<> action) { NextFrameCallOnce(key, 1, std::move(action)); }
  void NextFrameCallOnce(const CallOnceKey& key, int count, Callback<> action);
  /// Drops the frame items of `action` that have `key`, or all of them when no key is given.
  void RemoveNextFrame(const Callback<>& action, const std::optional<CallOnceKey>& key = {});

  void SetTimeScale(const Owner& owner, float scale);
  void SetTimeScale(const Callback<>& action, float scale);
  void SetTimeScale(const LoopFunction& func, float scale);

  /// Seconds and number of all ticks so far.
  float PassTime() const { return passTime_; }
  int PassFrme() const { return passFrme_; }

  /// While set, a tick does nothing.
  bool IsStop = false;

 private:
  enum class ItemType { Sample, Loop, Frame };

  SchudelItem& Add(ItemType type);
  void Run(SchudelItem& item);
  void RunLoop(SchudelItem& item);
  void Drop(SchudelItem& item);
  void DropWhere(ItemType type, const std::function<bool(const SchudelItem&)>& matches);
  void SetLoopStopped(const LoopFunction& func, bool isStop);

  std::vector<std::shared_ptr<SchudelItem>> allSchudelItems_;
  std::set<CallOnceKey> sampleCallOnceKeys_;
  std::set<CallOnceKey> frameCallOnceKeys_;
  Callback<const std::exception&> exceptionHandler_;
  float passTime_ = 0;
  int passFrme_ = 0;
};
