// The engines of levels that are played in a room, and of the demo that shows a room's rule.
#pragma once

#include "round_engine/round/classic_bingo_engine.h"

/// The classic engine with the room's hooks for setting up and for daubs.
class RoomEngine : public ClassicBingoEngine {
 public:
  using ClassicBingoEngine::ClassicBingoEngine;

  void Init(int panelCount) override;

 protected:
  std::unique_ptr<BingoPanel> PanelCreater(int id) override;
  void InitNodeSelectParmBingoInfo(NodeSelectResult& result) override;
  void NodeSelectOtherSpecilOpration(NodeSelectResult& result) override;
};

/// For "ClassicSpecial" levels, whose rooms keep the patterns and add to them.
class ClassicSpecialEngine : public RoomEngine {
 public:
  using RoomEngine::RoomEngine;
};

/// For "SpecialBingo" levels, where patterns score nothing and the room's own goal takes their place.
class SpecialBingoEngine : public RoomEngine {
 public:
  using RoomEngine::RoomEngine;

  void OnCallNumber(int number) override;

 protected:
  void InitSelectNodeShapeItems(NodeSelectResult& result) override;
};

/// `Engine` as the rules demo needs it: every card wins, nothing charges, and the start items are only for show.
template <class Engine>
class RuleEngine : public Engine {
 public:
  RuleEngine() : Engine(typename Engine::ForRulesDemo{}) {}

  BingoNodes DoStartCreateFreeItems() override {
    return this->RandomCrateToolItem({{ItemType::XpTool, 1}, {ItemType::CoinTool, 1}});
  }

 protected:
  int GetPanelTargetBingoCount(int /*panelId*/) override { return 1; }
  void DoCheckPowerIsFullAndUse(NodeSelectResult& /*result*/) override {}
};

using ClassicSpecialRuleEngine = RuleEngine<ClassicSpecialEngine>;
using SpecialBingoRuleEngine = RuleEngine<SpecialBingoEngine>;
