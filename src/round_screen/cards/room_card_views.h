// The two bases of the rooms' card views. In the rules demo they also end a run, by sending RuleFinish.
#pragma once

#include "round_screen/cards/classic_card_view.h"

/// For a room whose own goal takes the place of the patterns.
class SpecialBingoPanelCtrl : public ClassicBingoPanelCtrl {
 public:
  using ClassicBingoPanelCtrl::ShowBingoEffect;
  void ShowLoseEffect(bool isAutoHidden, Callback<> hiddenCallback = {}) override;

 protected:
  void ShowDaubMark(BingoGridNode& cell) override;
  /// A winning daub gets the banner, which stays.
  void ShowBingoEffect(TaskQuence& chain) override;

  // The whole of a room's own ShowBingoEffect(chain). When the daub reached the room's goal, they run this class's step
  // after a wait, or after what `addFinale` appends; otherwise at once.

  void ShowBingoEffectAfter(TaskQuence& chain, float seconds);
  void ShowBingoEffectAfter(TaskQuence& chain, const Callback<TweenSequence&>& addFinale);
};

/// For a room that keeps the patterns.
class ClassicSpecialPanelCtrl : public ClassicBingoPanelCtrl {
 public:
  using ClassicBingoPanelCtrl::ShowBingoEffect;
  void Describe(Properties& properties) override;

  /// A layout setting: the rules demo starts over after a bingo.
  bool RulerAutoFinish = false;

 protected:
  void ShowBingoEffect(TaskQuence& chain) override;
  virtual void RulerFinish();
};
