// How the classic engine charges, aims and fires powers.
#include <algorithm>

#include "framework/messages/message_bus.h"
#include "framework/scheduling/scheduler.h"
#include "round_engine/config/item_kinds.h"
#include "round_engine/config/levels.h"
#include "round_engine/round/classic_bingo_engine.h"
#include "round_engine/round/engine_hooks.h"

namespace {

/// The power's icon flies to its targets for this long before the cool-down shows.
constexpr float kCoolDelaySeconds = 1;
/// After this many unsuitable cells a daubing power takes whichever comes next, even one that wins.
constexpr int kCheckedDraws = 3;

bool IsHarmlessToDaub(const BingoNode& node) {
  const BingoShapeNode& place = node.ToShapeNode();
  if (node.NodeType().ItemType() == ItemType::BingoTool || place.IsAvoidCallNode) return false;
  if (VQPCD::IsSpecial(ClassicBingoEngine::LevelConfig())) return true;
  return std::ranges::all_of(node.Panel().ShapeManager().NodeToShapeItems(place),
                             [](const BingoShapeItem* shape) { return shape->UnselectedCount() > 1; });
}

/// A cell can be picked twice, and an earlier daub of the same power can chain onto it or win its card.
bool IsStillWorthDaubing(const BingoNode& node) {
  const bool isFinishedRoomCard = VQPCD::IsSpecial(ClassicBingoEngine::LevelConfig()) && !node.Panel().IsActive();
  return !node.IsSelect() && !isFinishedRoomCard;
}

}  // namespace

void ClassicBingoEngine::DoCheckPowerIsFullAndUse(NodeSelectResult& result) {
  if (IsPlayersOwnDaub(result.SelectType)) PowersManager->DoCharge();
}

void ClassicBingoEngine::OnPowerStateChange(PowerState oldState, PowerState newState) {
  MessageManger::SendMessage(BingoGameEvent::PowerStateChange, PowerStateChange{oldState, newState});
}

void ClassicBingoEngine::OnChargeUpdate(int old, int nowCharge) {
  MessageManger::SendMessage(BingoGameEvent::PowerChargeUpdate, ChargeChange{old, nowCharge});
}

void ClassicBingoEngine::UsePowerItem() {
  if (GameState() != BingoGameState::PlayIng || !PowersManager || PowersManager->NowState() != PowerState::PowerUp) {
    return;
  }
  const ToolsItem power{PowersManager->NowUseType().Type, 1};
  const int cellsPerCard = std::max(BingoPCF::GetAutoSelectCount(power.ItemType()), 1);
  const BingoNodes targets = GetUsePowerNode(power.ItemType(), cellsPerCard);
  if (std::ssize(targets) < cellsPerCard) return;
  if (!PowersManager->UsePower(power)) {
    // A second tap finds the charge spent, and its cool-down already on its way. A charge that the stock can no
    // longer pay for is given up.
    if (!PowersManager->NowIsUse()) PowersManager->StartCool();
    return;
  }
  EngineHooks::I().updateByTaskType(QuestType::PowerUpUse, 1);
  MessageManger::SendMessage(BingoGameEvent::UsePowers, ApplyPower(power, targets));
  SchudleManger::I().Schudle(Bind(PowersManager.get(), &BingoPowers::StartCool), kCoolDelaySeconds);
}

UsePowerParm ClassicBingoEngine::ApplyPower(const ToolsItem& power, const BingoNodes& targets) {
  UsePowerParm use{.Item = power};
  for (BingoNode* node : targets) {
    if (BingoPCF::IsAutoSelectTools(power.ItemType())) {
      if (!IsStillWorthDaubing(*node)) continue;
      use.UsePowerResults.push_back(DoSelectNode(node->Panel(), *node, DaubKind::Nst_Tools));
    } else {
      node->ChangeItemType(power);
    }
    use.Nodes.emplace_back(node);
  }
  return use;
}

BingoNodes ClassicBingoEngine::GetUsePowerNode(ItemType type, int count) const {
  BingoNodes targets;
  for (const BingoPanel* panel : FindPanels(BingoPanel::CanOpration)) {
    for (int i = 0; i < count; ++i) {
      BingoNode* node = BingoPCF::IsAutoSelectTools(type) ? GetPanelAutoSelectToolUseNode(*panel)
                                                          : panel->RandomFindNode({BingoNode::NoSelectAndUse});
      if (node) targets.push_back(node);
    }
  }
  return targets;
}

BingoNode* ClassicBingoEngine::GetPanelAutoSelectToolUseNode(const BingoPanel& panel) const {
  const NodeConditions undaubed{BingoNode::NoSelect};
  for (int draw = 0; draw < kCheckedDraws; ++draw) {
    if (BingoNode* node = panel.RandomFindNode(undaubed); node && IsHarmlessToDaub(*node)) return node;
  }
  return panel.RandomFindNode(undaubed);
}
