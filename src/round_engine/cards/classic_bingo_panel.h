// The card of every round. It has its level's room seed it, to win or not to, and offers the seeders that rooms share.
//
// Seeding marks places of the pattern grid: a must-call place gets a number that will be called, an avoid place or a
// key cell one that never is, and the others may get either.
#pragma once

#include "round_engine/cards/bingo_panel.h"

class ClassicBingoEngine;

class ClassicBingoPanel : public BingoPanel {
 public:
  ClassicBingoPanel(ClassicBingoEngine& engine, BingoShape shape, int id = 0);

  ClassicBingoEngine& VQEngine() const;

  /// Makes as many random patterns must-call as the card's target asks for, four at most.
  void ClassicBingo_HasBingo();
  /// Blocks every pattern.
  void ClassicBingo_NoBingo();

  /// Hides things to collect on `count` random cells that are neither key cells nor the centre. All get the room kind
  /// `specilType`, or without `typeIsSame` the kinds 1, 2, 3...
  ShapeNodes CreateCollectTargetNodes(int count, bool typeIsSame, int specilType);
  /// The same, and all of them will be called.
  ShapeNodes CreateCollectHasBingo(int collectCount, bool typeIsSame, int specilType);
  /// The same, but one or two of them, the first returned, will never be called.
  ShapeNodes CreateCollectNoBingo(int collectCount, bool typeIsSame, int specilType);

 protected:
  void InitStart() override;
  void CreateNumberPre() override;
  void InitFinish() override;
  virtual void PreHaveBingoCreateNumbers();
  virtual void PreNoBingoCreateNumbers();
};
