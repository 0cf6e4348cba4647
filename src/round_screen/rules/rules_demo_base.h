// A round without a player: it deals one card of the chosen level and daubs a number a second by itself. A run ends
// with RuleFinish, which the card's view sends once it has won or lost.
#pragma once

#include <vector>

#include "round_screen/round/bingo_game_main_base.h"

class BingoGameRuleBase : public BingoGameMainBase {
 public:
  static constexpr int PanelCount = 1;
  /// Seconds between two daubs.
  static constexpr float DaubeSpeed = 1;

  /// Empty while the latest round screen is no demo.
  static Handle<BingoGameRuleBase> I() { return BingoGameMainBase::I().As<BingoGameRuleBase>(); }

  bool IsNowPage(int /*panelIndex*/) const override { return true; }
  int GetPage(int /*panelIndex*/) const override { return 1; }
  virtual void ContiuneDaube();
  virtual void StopDaube();

 protected:
  /// Leaves out the handlers of a real round.
  void OnStart() override;
  void OnDestroy() override;

  void StartInit() override;
  void InitGameStartTask() override;
  /// Decides which numbers are daubed, and in which order.
  virtual void SetDaubeNumbers();
  void GameStart() override;

  virtual bool DaubeNumber(float elapsed, int count);
  /// Ends a run whose numbers ran out without a result.
  virtual void AutoFinish();
  virtual void OnRuleFinish();

 private:
  LoopFunction DaubLoop() { return {this, &BingoGameRuleBase::DaubeNumber}; }

  /// Taken from the end.
  std::vector<int> daubeNumbers_;
};
