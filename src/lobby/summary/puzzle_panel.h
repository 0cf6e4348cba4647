// The level's picture on the summary, under one cover for each piece of the puzzle that is still missing.
#pragma once

#include <span>

#include "lobby/summary/playback_timeline.h"
#include "round_engine/payout/summary_info.h"

class Text;
struct PuzzleDeatil;

class PuzzlePanel {
 public:
  /// `puzzle` is null when the level has none.
  PuzzlePanel(const Handle<Node>& collectPart, int level, const PuzzleDeatil* puzzle, PlaybackTimeline& timeline);
  /// Throws, naming it, when `collectPart` lacks a node that the panel fills in.
  static void RequireParts(const Handle<Node>& collectPart);

  /// Shows the puzzle as it is saved.
  void Show(const PuzzleDeatil& puzzle);
  /// Flies the pieces in from a position in the world, and celebrates a finished picture. `list` must last until
  /// `done`.
  void DoFlyPuzzle(std::span<const RewardPuzzleInfo> list, Vec2 start, const Callback<>& done);

 private:
  struct CollectPart_IC {
    explicit CollectPart_IC(const Handle<Node>& self);

    Handle<Node> collectContaner;
    Handle<Node> collectIcon;
    Handle<Text> progressValue;
    Handle<Image> progressFill;
    Handle<Node> finishFlag;
  };

  /// Empty for a place that the picture does not have.
  Handle<Node> CoverAt(int place) const;
  void ShowProgress(int collected, int total);
  void FlyPiece(int place, Vec2 start, Callback<> onLanded);
  void Celebrate(const RewardPuzzleInfo& info, const Callback<>& done);

  PlaybackTimeline& timeline_;
  CollectPart_IC puzzleIc_;
  Handle<Node> puzzleObj_;
};
