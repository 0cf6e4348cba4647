// The screenless heart of a slot machine: it spins its reels and asks each of its matchers what they won.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "casino/slots/engine/spin.h"

namespace casino {

class SlotsEngine;

/// One way of finding wins.
class IMatcher {
 public:
  virtual ~IMatcher() = default;
  virtual std::string Key() const = 0;
  /// `spinResult` holds what the matchers before this one have found.
  virtual MatchResults DoMatch(const SlotsEngine& engine, const SpinResult& spinResult) = 0;
};

class SlotsPayLine {
 public:
  SlotsPayLine(int id, std::vector<int> line) : Id(id), Line(std::move(line)) {}
  virtual ~SlotsPayLine() = default;

  /// Appends the engine's cells on this line to `Items`.
  virtual void SetItems(const SlotsEngine& engine);

  int Id;
  /// The row on each reel, from the left.
  std::vector<int> Line;
  Cells Items;
};
using PayLineRef = std::shared_ptr<SlotsPayLine>;

struct CellLock {
  int reel = 0;
  int row = 0;
  Symbol symbol;
};

/// Set up in this order: the strips, a cell in every place, then pay lines, the pay table and matchers.
class SlotsEngine {
 public:
  using ReelCreater = std::function<std::unique_ptr<Reel>(int index, int rowCount)>;

  /// One reel for each row count.
  explicit SlotsEngine(const std::vector<int>& reels = {}, const ReelCreater& reelCreater = {});
  virtual ~SlotsEngine() = default;

  const std::vector<std::unique_ptr<Reel>>& Reels() const { return reels_; }
  const std::vector<PayLineRef>& PayLines() const { return payLines_; }
  const std::map<std::string, MatchTypeRef>& MatchTypes() const { return matchTypes_; }
  const std::vector<std::shared_ptr<IMatcher>>& Matchers() const { return matchers_; }
  const LockMap& ItemLockMap() const { return itemLockMap_; }

  /// A place outside the grid is ignored, and reads as null.
  virtual void SetItem(int reel, int row, Cell cell);
  virtual Cell GetItem(int reel, int row) const;

  /// A line takes the place of one with the same id.
  void AddPayLines(const std::vector<PayLineRef>& lines);
  void RemoveLines(const std::vector<int>& lineIds);
  /// These two throw std::invalid_argument at a key that is already there.
  void AddMatchTypes(const std::vector<MatchTypeRef>& matchTypes);
  void AddMatcher(std::shared_ptr<IMatcher> matcher);
  /// Null when the pay table has no such entry.
  MatchTypeRef TryGetMatchType(const std::string& key) const;
  void RemoveMatcher(const std::string& key);

  /// Locks the listed cells as well; an empty list frees them all. The flag plays no part.
  virtual void SetLockMap(bool v, const std::vector<CellLock>& items);
  virtual SpinResult Spin(const SpinInput& input);

 protected:
  virtual void DoSpinReel(const SpinInput& input);
  virtual SpinResult CreateSpinResult(const SpinInput& input);
  /// Refusing a result spins again, up to ten times in all; the tenth result stands.
  virtual bool ResultEvaluate(const SpinInput&, const SpinResult&) { return true; }
  virtual void OnSpinFinish(const SpinInput&, SpinResult&) {}

 private:
  bool Contains(int reel, int row) const;

  std::vector<std::unique_ptr<Reel>> reels_;
  std::vector<PayLineRef> payLines_;
  std::map<std::string, MatchTypeRef> matchTypes_;
  std::vector<std::shared_ptr<IMatcher>> matchers_;
  LockMap itemLockMap_;
};

// A class with virtual steps is its own interface.
using ISlotsEngine = SlotsEngine;
using ISlotsPayLine = SlotsPayLine;

namespace SlotsCoreTools {

/// Calls `visit(reel, row, cell)` reel by reel, from the top. A `visit` that answers false ends the walk.
template <class Visit>
void Foreach(const SlotsEngine& engine, Visit visit) {
  for (int reel = 0; reel < std::ssize(engine.Reels()); ++reel) {
    const Cells& cells = engine.Reels()[reel]->ResultItems;
    for (int row = 0; row < std::ssize(cells); ++row) {
      if constexpr (std::is_void_v<decltype(visit(reel, row, cells[row]))>) {
        visit(reel, row, cells[row]);
      } else if (!visit(reel, row, cells[row])) {
        return;
      }
    }
  }
}

/// The pay-table key of a run, such as "3_A". It is named after its first symbol that is not wild, if there is one.
std::string GetLineMatchKey(const Cells& run);
std::string GetLineMatchKey(const ReelItem& symbol, int count);

}  // namespace SlotsCoreTools
}  // namespace casino
