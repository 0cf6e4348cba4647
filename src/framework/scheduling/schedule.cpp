/*
 * Keeps deferred work in one list; each tick runs what is due, sweeps out dropped items and then
 * credits the frame to the rest. Every removal goes through Drop(), which only marks the item and
 * frees its call-once key, so the list shrinks in one place, the sweep in Tick(). One-shot and
 * frame items keep their keys in separate sets, so the same key can be pending once in each.
 */
#include "framework/scheduling/schedule.h"

#include <algorithm>

#include "core/helpers/fun_helper.h"

struct Schudler::SchudelItem {
  ItemType itemType = ItemType::Sample;
  /// Set for as long as the item holds its call-once key.
  std::optional<CallOnceKey> key;
  Owner attacheObj;
  bool isStop = false;
  bool destroyed = false;
  float timeScale = 1;
  // Scaled time since the item was added. It runs on across a loop's calls and is what the loop's
  // function receives, while perTimeFlag restarts at each call.
  float passTime = 0;
  /// The delay of a one-shot item, the period of a repeating one.
  float delayTime = 0;

  // One-shot and frame items.
  Callback<> action;
  int waitFrame = 0;
  int passFrame = 0;

  // Repeating items.
  LoopFunction function;
  Callback<> finshCallback;
  float perTimeFlag = 0;
  int callTimes = 0;

  void Attach(const Owner& owner) {
    if (owner) attacheObj = owner;
  }
  // An empty owner matches nothing, so removal by one cannot hit the items that have no owner.
  bool IsOwnedBy(const Owner& owner) const { return owner && attacheObj == owner; }
  bool IsOrphaned() const { return attacheObj.WasSet() && !attacheObj; }
  bool Repeats(const LoopFunction& func) const { return itemType == ItemType::Loop && function == func; }

  bool IsDue() const {
    if (itemType == ItemType::Frame) return passFrame >= waitFrame;
    return (itemType == ItemType::Loop ? perTimeFlag : passTime) >= delayTime;
  }

  void Count(float frameTime) {
    // A stopped item freezes as a whole, so the elapsed time given to a loop's function leaves the
    // pause out.
    if (isStop) return;
    passTime += frameTime * timeScale;
    perTimeFlag += frameTime * timeScale;
    ++passFrame;
  }
};

Schudler::LoopSeter& Schudler::LoopSeter::Immediately() {
  // Puts the flag past the period, so IsDue() holds at the next tick: with a period of 2 it
  // becomes 3. RunLoop() then zeroes it, and later calls wait a full period.
  if (item_) item_->perTimeFlag = item_->delayTime + 1;
  return *this;
}

Schudler::LoopSeter& Schudler::LoopSeter::Attach(const Owner& owner) {
  if (item_) item_->Attach(owner);
  return *this;
}

Schudler::LoopSeter& Schudler::LoopSeter::FinishCallback(Callback<> callback) {
  if (item_ && callback) item_->finshCallback = std::move(callback);
  return *this;
}

Schudler::Schudler(ExceptionHandler exceptionHandler) : exceptionHandler_(std::move(exceptionHandler)) {}

void Schudler::Tick(float frameTime) {
  if (IsStop) return;

  // By index: actions append items, and those are visited in the same walk.
  for (std::size_t i = 0; i < allSchudelItems_.size(); ++i) Run(*allSchudelItems_[i]);
  // Swept only after the walk: erasing during it would shift the indexes and could free an item
  // whose action is still running.
  std::erase_if(allSchudelItems_, [](const auto& item) { return item->destroyed; });

  passTime_ += frameTime;
  ++passFrme_;
  // Counting comes last, so items added during the walk are credited with this frame too. A
  // NextFrame(1) made by an action goes from 0 to 1 here and runs at the next tick.
  for (const auto& item : allSchudelItems_) item->Count(frameTime);
}

void Schudler::Run(SchudelItem& item) {
  if (item.IsOrphaned()) Drop(item);
  if (item.destroyed || !item.IsDue()) return;
  if (item.itemType == ItemType::Loop) return RunLoop(item);
  FunHelper::SafeInvoke(item.action, exceptionHandler_);
  // Dropped after the call, so the key is still held while the action runs, and a CallOnce() with
  // it from inside is ignored.
  Drop(item);
}

void Schudler::RunLoop(SchudelItem& item) {
  std::optional<bool> goOn;
  // goOn stays empty when the function throws or its object is gone. Empty equals neither true nor
  // false, so the item is then dropped without its finish callback.
  FunHelper::Try([&] { goOn = item.function(item.passTime, ++item.callTimes); }, exceptionHandler_);
  // With a period of 1 and frames of 0.4, three ticks bring the flag to 1.2, the fourth makes the
  // call, and the extra 0.2 is lost here.
  item.perTimeFlag = 0;
  if (goOn == true) return;
  Drop(item);
  if (goOn == false) FunHelper::SafeInvoke(item.finshCallback);
}

Schudler::SchudelItem& Schudler::Add(ItemType type) {
  SchudelItem& item = *allSchudelItems_.emplace_back(std::make_shared<SchudelItem>());
  item.itemType = type;
  return item;
}

void Schudler::Drop(SchudelItem& item) {
  item.destroyed = true;
  if (!item.key) return;
  (item.itemType == ItemType::Frame ? frameCallOnceKeys_ : sampleCallOnceKeys_).erase(*item.key);
  // Drop() can run twice for one item, as when an action cancels itself. With the key reset, the
  // second run cannot free a key that a newer item has taken since.
  item.key.reset();
}

void Schudler::DropWhere(ItemType type, const std::function<bool(const SchudelItem&)>& matches) {
  for (const auto& item : allSchudelItems_) {
    if (item->itemType == type && matches(*item)) Drop(*item);
  }
}

void Schudler::Schudle(Callback<> action, float time, const Owner& owner) {
  if (!action) return;
  SchudelItem& item = Add(ItemType::Sample);
  item.action = std::move(action);
  item.delayTime = time;
  item.Attach(owner);
}

void Schudler::CallOnce(const CallOnceKey& key, Callback<> action, float time, const Owner& owner) {
  // The action is checked before the key is taken: Schudle() adds nothing for an empty one, so the
  // key would stay taken and back() would not be this call's item.
  if (!action || !sampleCallOnceKeys_.insert(key).second) return;
  Schudle(std::move(action), time, owner);
  allSchudelItems_.back()->key = key;
}

void Schudler::UnSchudle(const Callback<>& action) {
  DropWhere(ItemType::Sample, [&](const SchudelItem& item) { return item.action == action; });
}

void Schudler::UnSchudle(const Owner& owner) {
  DropWhere(ItemType::Sample, [&](const SchudelItem& item) { return item.IsOwnedBy(owner); });
}

void Schudler::ClearnAll() {
  DropWhere(ItemType::Sample, [](const SchudelItem&) { return true; });
}

Schudler::LoopSeter Schudler::LoopSchudle(LoopFunction func, float perTime) {
  LoopSeter seter;
  if (!func) return seter;
  SchudelItem& item = Add(ItemType::Loop);
  item.function = std::move(func);
  item.delayTime = perTime;
  seter.item_ = allSchudelItems_.back();
  return seter;
}

void Schudler::LoopSchudle(LoopFunction func, const Owner& owner, float perTime, bool immediately,
                           Callback<> finshCallback) {
  LoopSeter seter = LoopSchudle(std::move(func), perTime);
  seter.Attach(owner).FinishCallback(std::move(finshCallback));
  if (immediately) seter.Immediately();
}

void Schudler::RemoveLoopSchudle(const LoopFunction& func) {
  DropWhere(ItemType::Loop, [&](const SchudelItem& item) { return item.function == func; });
}

void Schudler::RemoveLoopSchudle(const Owner& owner) {
  DropWhere(ItemType::Loop, [&](const SchudelItem& item) { return item.IsOwnedBy(owner); });
}

void Schudler::RemoveLoopSchudleAll() {
  DropWhere(ItemType::Loop, [](const SchudelItem&) { return true; });
}

void Schudler::StopLoopSchudle(const LoopFunction& func) { SetLoopStopped(func, true); }

void Schudler::ContinueLoopSchudle(const LoopFunction& func) { SetLoopStopped(func, false); }

void Schudler::SetLoopStopped(const LoopFunction& func, bool isStop) {
  for (const auto& item : allSchudelItems_) {
    if (item->Repeats(func)) item->isStop = isStop;
  }
}

bool Schudler::HasLoopSchudle(const LoopFunction& func) const {
  // A dropped item stays in the list until the next sweep, so it has to be filtered out.
  return std::ranges::any_of(allSchudelItems_,
                             [&](const auto& item) { return item->Repeats(func) && !item->destroyed; });
}

void Schudler::NextFrame(int count, Callback<> action) {
  SchudelItem& item = Add(ItemType::Frame);
  item.action = std::move(action);
  item.waitFrame = count;
}

void Schudler::NextFrameCallOnce(const CallOnceKey& key, int count, Callback<> action) {
  if (!frameCallOnceKeys_.insert(key).second) return;
  NextFrame(count, std::move(action));
  allSchudelItems_.back()->key = key;
}

void Schudler::RemoveNextFrame(const Callback<>& action, const std::optional<CallOnceKey>& key) {
  DropWhere(ItemType::Frame,
            [&](const SchudelItem& item) { return item.action == action && (!key || item.key == key); });
}

void Schudler::SetTimeScale(const Owner& owner, float scale) {
  for (const auto& item : allSchudelItems_) {
    // Only time still to come is scaled: a delay of 1 with 0.4 gathered needs 1.2 more at scale
    // 0.5. Frame items count frames and are not affected.
    if (item->IsOwnedBy(owner)) item->timeScale = scale;
  }
}

void Schudler::SetTimeScale(const Callback<>& action, float scale) {
  for (const auto& item : allSchudelItems_) {
    if (item->itemType == ItemType::Sample && item->action == action) item->timeScale = scale;
  }
}

void Schudler::SetTimeScale(const LoopFunction& func, float scale) {
  for (const auto& item : allSchudelItems_) {
    if (item->Repeats(func)) item->timeScale = scale;
  }
}
