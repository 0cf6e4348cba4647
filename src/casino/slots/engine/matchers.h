// The three ways of winning (along pay lines, anywhere on the grid, and all ways), with their pay-table entries and
// wins.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "casino/slots/engine/slots_engine.h"

namespace casino {

class BaseMatchType : public IMatchType {
 public:
  BaseMatchType(std::string key, double payOut) : key_(std::move(key)), payOut_(payOut) {}

  std::string Key() const override { return key_; }
  double PayOut() const override { return payOut_; }

 private:
  std::string key_;
  double payOut_;
};

/// Prices a run of exactly `matchCount` of one symbol.
class LineMatchType : public BaseMatchType {
 public:
  LineMatchType(const Symbol& itemID, int matchCount, double payOut)
      : BaseMatchType(SlotsCoreTools::GetLineMatchKey(*itemID, matchCount), payOut) {}
};

struct ItemMatchResult : IMatchResult {
  ItemMatchResult(std::string key, double payOut, Cells items);
  ItemMatchResult(MatchTypeRef entry, Cells items);
};

struct LineMatchResult : ItemMatchResult {
  LineMatchResult(MatchTypeRef entry, Cells items, PayLineRef payLine)
      : ItemMatchResult(std::move(entry), std::move(items)), PayLine(std::move(payLine)) {}
  LineMatchResult(const PayLineRef& payLine, double payOut)
      : ItemMatchResult({}, payOut, payLine->Items), PayLine(payLine) {}

  PayLineRef PayLine;
};

/// Pays the run from the leftmost reel along each pay line. Only the whole run is priced, never a shorter part of it.
class LineMatcher : public IMatcher {
 public:
  std::string Key() const override { return "LineMatcher"; }
  MatchResults DoMatch(const SlotsEngine& engine, const SpinResult& spinResult) override;

 protected:
  /// Null when the line does not pay.
  virtual std::shared_ptr<LineMatchResult> GetWinLine(const SlotsEngine& engine, const PayLineRef& payLine);
  /// The cells at the start of `line` that match.
  virtual Cells GetMatchItems(const Cells& line);
};

/// Collects the cells that fit its patterns, and pays a fixed amount when its own test accepts them.
class ItemsMatcher : public IMatcher {
 public:
  /// In a pattern, for any reel or any row.
  static constexpr int kAnywhere = -1;
  using Test = std::function<bool(const ItemsMatcher&)>;

  ItemsMatcher(std::string key, double payOut, std::vector<MatchItem> needMatchs, Test isMatchOk)
      : NeedMatchs(std::move(needMatchs)), key_(std::move(key)), payOut_(payOut), isMatchOk_(std::move(isMatchOk)) {}

  std::string Key() const override { return key_; }
  void SetKey(std::string key) { key_ = std::move(key); }
  MatchResults DoMatch(const SlotsEngine& engine, const SpinResult& spinResult) override;

  std::vector<MatchItem> NeedMatchs;
  /// What the last match found: a cell once for each pattern that it fits.
  Cells MatcheHit;

 private:
  std::string key_;
  double payOut_;
  Test isMatchOk_;
};

/// Pays every chain of matching symbols over adjacent reels from the leftmost, whatever their rows.
class NoLineMatcher : public IMatcher {
 public:
  std::string Key() const override { return "NoLineMatcher"; }
  MatchResults DoMatch(const SlotsEngine& engine, const SpinResult& spinResult) override;
};

}  // namespace casino
