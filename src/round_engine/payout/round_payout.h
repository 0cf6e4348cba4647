// Turns a finished round's tally into rewards, credits them to the player and records every step. It broadcasts
// nothing: the summary screen announces the changes as it shows them.
#pragma once

#include <vector>

#include "round_engine/payout/summary_info.h"

class BingoEngine;

class RoundPayout {
 public:
  RoundPayout(BingoEngine& engine, SummaryRecords& records) : engine_(engine), records_(records) {}

  void Run();

 private:
  void RecoderSummaryBefore();
  void SummaryBox();
  void DoCommonSummary();
  /// False when the step turns out to have nothing to show.
  bool CommonSummaryDoThing(SummaryInfo& step, ItemType type, int count);
  std::vector<ToolsItem> RewardsFor(ItemType type, int count) const;
  void RewardToPlayer();
  void UpdateStatistics();

  void AddToTally(const std::vector<ToolsItem>& rewards);
  std::vector<ToolsItem> GetSummaryItemsValues() const;

  BingoEngine& engine_;
  SummaryRecords& records_;
};
