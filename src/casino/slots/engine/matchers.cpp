/*
 * Finds wins in the cells that the engine's reels show after a spin. Two matchers grow a run from
 * the first reel, carrying the symbol that the next cell must match, and look the finished run up
 * in the engine's pay table by its key. The third ignores that table and pays its own fixed
 * amount. Every cell must hold a symbol by then, since matching reads it unchecked.
 */
#include "casino/slots/engine/matchers.h"

namespace casino {
namespace {

/// What the next cell has to match once `cell` has joined a run: a wild leaves that as it was.
const Symbol& SymbolAfter(const Symbol& current, const Cell& cell) { return cell->Id->IsWild ? current : cell->Id; }

/// Extends `chain` in every way there is, depth first, and prices each chain that can go no further.
void PayChains(const SlotsEngine& engine, Cells& chain, const Symbol& current, MatchResults& wins) {
  bool extended = false;
  if (chain.size() < engine.Reels().size()) {
    for (const Cell& cell : engine.Reels()[chain.size()]->ResultItems) {
      // The test is against the carried symbol, not the last cell: after A and a wild, a B is
      // still refused.
      if (!current->Matches(cell->Id.get())) continue;
      extended = true;
      chain.push_back(cell);
      PayChains(engine, chain, SymbolAfter(current, cell), wins);
      chain.pop_back();
    }
  }
  // A chain that went on is priced only at its full length. With one A on the first reel and two
  // on each of the next two, this is reached with four chains of three.
  if (extended) return;
  if (MatchTypeRef entry = engine.TryGetMatchType(SlotsCoreTools::GetLineMatchKey(chain))) {
    wins.push_back(std::make_shared<ItemMatchResult>(std::move(entry), chain));
  }
}

}  // namespace

ItemMatchResult::ItemMatchResult(std::string key, double payOut, Cells items) {
  Key = std::move(key);
  PayOut = payOut;
  Items = std::move(items);
}

ItemMatchResult::ItemMatchResult(MatchTypeRef entry, Cells items)
    : ItemMatchResult({}, entry->PayOut(), std::move(items)) {
  // Moved only now, because the delegated constructor has to read the price from it first.
  MatchType = std::move(entry);
}

MatchResults LineMatcher::DoMatch(const SlotsEngine& engine, const SpinResult&) {
  MatchResults wins;
  for (const PayLineRef& line : engine.PayLines()) {
    if (auto win = GetWinLine(engine, line)) wins.push_back(std::move(win));
  }
  return wins;
}

std::shared_ptr<LineMatchResult> LineMatcher::GetWinLine(const SlotsEngine& engine, const PayLineRef& payLine) {
  Cells run = GetMatchItems(payLine->Items);
  MatchTypeRef entry = engine.TryGetMatchType(SlotsCoreTools::GetLineMatchKey(run));
  return entry ? std::make_shared<LineMatchResult>(std::move(entry), std::move(run), payLine) : nullptr;
}

Cells LineMatcher::GetMatchItems(const Cells& line) {
  // An empty line throws std::out_of_range here. In Wild, A, A, B the carried symbol turns from
  // the wild to A, so the run ends before the B.
  Symbol current = line.at(0)->Id;
  auto end = line.begin() + 1;
  for (; end != line.end() && (*end)->Id->Matches(current.get()); ++end) current = SymbolAfter(current, *end);
  return {line.begin(), end};
}

MatchResults ItemsMatcher::DoMatch(const SlotsEngine& engine, const SpinResult&) {
  // Hits of an earlier spin must go first, because the test below judges the whole list.
  MatcheHit.clear();
  SlotsCoreTools::Foreach(engine, [this](int reel, int row, const Cell& cell) {
    for (const MatchItem& pattern : NeedMatchs) {
      const bool isInPlace = (pattern.ReelIndex == kAnywhere || pattern.ReelIndex == reel) &&
                             (pattern.RowIndex == kAnywhere || pattern.RowIndex == row);
      if (isInPlace && pattern.Id->Matches(cell->Id.get())) MatcheHit.push_back(cell);
    }
  });
  if (!isMatchOk_(*this)) return {};
  // One win however many cells were hit; the payout does not grow with them.
  return {std::make_shared<ItemMatchResult>(key_, payOut_, MatcheHit)};
}

MatchResults NoLineMatcher::DoMatch(const SlotsEngine& engine, const SpinResult&) {
  MatchResults wins;
  for (const Cell& first : engine.Reels().at(0)->ResultItems) {
    Cells chain{first};
    PayChains(engine, chain, first->Id, wins);
  }
  return wins;
}

}  // namespace casino
