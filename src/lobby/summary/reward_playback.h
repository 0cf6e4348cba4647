// Shows a round's payout step by step from the engine's records: each step's item sends its rewards into the counters
// or the puzzle, and at the end they fly on to the top bar. It grants nothing; the player has been paid already.
#pragma once

#include "lobby/summary/puzzle_panel.h"
#include "lobby/summary/reward_counters.h"
#include "lobby/summary/step_stage.h"

class ClassicBingoEngine;
class TaskQuence;

class RewardPlayback {
 public:
  struct Parts {
    Handle<Node> rewardInfoPart;
    Handle<Node> rewadItems;
    Handle<Node> collectPart;
  };

  /// Shows how things stand before the payout. `screen` owns this and keeps the engine alive.
  RewardPlayback(Handle<Component> screen, const ClassicBingoEngine& engine, const Parts& parts);
  /// Throws, naming it, when the parts lack a node that the playback fills in.
  static void RequireParts(const Parts& parts);
  RewardPlayback(const RewardPlayback&) = delete;
  RewardPlayback& operator=(const RewardPlayback&) = delete;

  // These two need the round to have been paid out.

  /// Adds a task for each record. A task starts the chain's next one when its show is over.
  void AddSteps(TaskQuence& chain);
  /// Ends every animation, and shows the final amounts.
  void SkipToEnd();

 private:
  const SummaryInfo& Record(std::string_view key) const;

  void PlayBaseCounters(const Callback<>& next);
  void PlayBox(const Callback<>& next);
  void PlayTool(std::size_t index, const Callback<>& next);
  void PlayCredit(const Callback<>& next);

  /// Answers the largest count among the rewards.
  int FlyRewards(const RewardStep& step, Vec2 start, FlyMoveType moveType);
  void FlyToTopBar(const SummaryInfo& credit, const ToolsItem& reward);
  void ShowLevelUp(const RewardStep& levelUp, const Callback<>& next);

  const ClassicBingoEngine& engine_;
  PlaybackTimeline timeline_;
  StepStage stage_;
  RewardCounters counters_;
  PuzzlePanel puzzle_;
};
