// Shows how the chosen level's room is played: its name and rule beside a card that plays itself, over and over. It
// runs wherever a layout holds it, and only in a room: a classic level has no demo.
#pragma once

#include <optional>

#include "framework/screens/view_binding.h"
#include "platform/ui/graphics/text.h"
#include "round_engine/round/bingo_game_contents.h"
#include "round_engine/round/classic_bingo_engine.h"
#include "round_screen/rules/rules_demo_base.h"

class VesperQuillGameRuleUICtrl_Base : public ViewBinding<BingoGameRuleBase> {
 protected:
  void FindObjs() override;

  Handle<Text> rulerTitle_;
  Handle<Text> rulerText_;
};

class VesperQuillRuleUICtrl : public VesperQuillGameRuleUICtrl_Base {
 public:
  static Handle<VesperQuillRuleUICtrl> I() { return BingoGameMainBase::I().As<VesperQuillRuleUICtrl>(); }

  ClassicBingoEngine* VQREngine() const { return dynamic_cast<ClassicBingoEngine*>(Engine.get()); }

 protected:
  void OnAwake() override;
  void OnStart() override;
  void OnDestroy() override;

  /// Begins a run, with a new engine and a new card.
  void StartInit() override;
  void CreateStartFreeItems() override;
  void OnRuleFinish() override;

 private:
  void ShowRule();

  std::optional<BingoGameContents> gameContents_;
};
