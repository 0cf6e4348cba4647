/*
 * Carries a round from making the cards to judging each daub. DoSelectNode checks a daub and sends
 * it down one of two paths; an accepted one passes a single NodeSelectResult through the steps,
 * which build on what earlier ones stored in it. The bet, the card count and the last engine live
 * in run state outside the instance, while cards and game state belong to it. A daub only reports
 * that the round is over; the caller ends it.
 */
#include "round_engine/round/bingo_engine.h"

#include <algorithm>
#include <utility>

#include "core/run_state.h"
#include "framework/messages/message_bus.h"
#include "round_engine/cards/bingo_numbers.h"
#include "round_engine/round/call_number_manager.h"

namespace {

struct RoundContext {
  int panelCount = 2;
  int perCardBet = 2;
  std::shared_ptr<BingoEngine> lastEngine;
};

DaubResult NewResult(BingoPanel& panel, BingoNode& node, DaubKind selectType) {
  auto result = std::make_shared<NodeSelectResult>();
  result->Node = node;
  result->Panel = panel;
  result->SelectType = selectType;
  return result;
}

bool CanStillBePlayed(const BingoPanel* panel) {
  return panel->IsActive() && std::ranges::any_of(panel->AllNodes(), [](const BingoNode* node) {
           return node->SelectState == NodeSelectState::UnSelected;
         });
}

}  // namespace

int BingoEngine::PanelCount() { return RunState<RoundContext>().panelCount; }
void BingoEngine::SetPanelCount(int count) { RunState<RoundContext>().panelCount = count; }
int BingoEngine::PerCardBet() { return RunState<RoundContext>().perCardBet; }
void BingoEngine::SetPerCardBet(int bet) { RunState<RoundContext>().perCardBet = bet; }
std::shared_ptr<BingoEngine> BingoEngine::LastEngine() { return RunState<RoundContext>().lastEngine; }
void BingoEngine::SetLastEngine(std::shared_ptr<BingoEngine> engine) {
  RunState<RoundContext>().lastEngine = std::move(engine);
}

void BingoEngine::Init(int panelCount) {
  BingoPanels panels;
  // Pointers to the cards stay good when ownedPanels_ grows, because each card is its own
  // allocation. Only the new cards go to InitPanels, so earlier ones are not set up again.
  for (int id = 0; id < panelCount; ++id) panels.push_back(ownedPanels_.emplace_back(PanelCreater(id)).get());
  panelDatas_.insert(panelDatas_.end(), panels.begin(), panels.end());
  InitPanels(panels);
}

void BingoEngine::InitPanels(const BingoPanels& panels) {
  for (BingoPanel* panel : panels) {
    panel->TargetBingoCount = GetPanelTargetBingoCount(panel->PanelId);
    panel->NumberCreater = [this](BingoPanel& card) { return PanelNumberCreater(card); };
    panel->InitPanel();
  }
}

std::unique_ptr<BingoPanel> BingoEngine::PanelCreater(int id) {
  return std::make_unique<BingoPanel>(*this, BingoShape(), id);
}

void BingoEngine::DoGameStart() {
  for (BingoPanel* panel : panelDatas_) panel->UpdatePanelState(PanelSate::Operation);
}

void BingoEngine::UpdateGameState(BingoGameState state) {
  if (state == gameState_) return;
  // The exchange stores the new state before the message goes out, so receivers that query the
  // engine see the new one.
  MessageManger::SendMessage(BingoGameEvent::GameMainStateChange, std::exchange(gameState_, state));
}

void BingoEngine::SetIsAutoSelect(bool isAutoSelect) {
  isAutoSelect_ = isAutoSelect;
  MessageManger::SendMessage(BingoGameEvent::IsAutoSelectChange, isAutoSelect);
}

void BingoEngine::AddCallNumber(int count) {
  CallNumberManager::I().RandomAddCallNumber(kFirstBall, kLastBall + 1, count);
  MessageManger::SendMessage(BingoGameEvent::AddCallNumber, count);
}

void BingoEngine::DoGameOver(GameOverKind overType) {
  // Closes the active cards but leaves gameState_ alone; UpdateGameState changes that.
  for (BingoPanel* panel : FindPanels(&BingoPanel::IsActive)) panel->UpdatePanelState(PanelSate::CantOpration);
  MessageManger::SendMessage(BingoGameEvent::GameOver, overType);
}

DaubResult BingoEngine::DoSelectNode(BingoPanel& panel, BingoNode& node, DaubKind selectType) {
  return CheckNodeSelectRight(panel, node, selectType) ? DoSelectRightNode(panel, node, selectType)
                                                       : DoSelectErrorNode(panel, node, selectType);
}

bool BingoEngine::CheckNodeSelectRight(const BingoPanel& panel, const BingoNode& node, DaubKind selectType) const {
  if (node.IsSelect()) return false;
  // A card out of operation still accepts daubs that are not the player's own. On a working card
  // only Nst_Player needs a called number, so other kinds may mark a number not yet called.
  if (!BingoPanel::CanOpration(panel)) return !IsPlayersOwnDaub(selectType);
  return selectType != DaubKind::Nst_Player || CallNumberManager::I().IsCalled(node.Number);
}

DaubResult BingoEngine::DoSelectErrorNode(BingoPanel& panel, BingoNode& node, DaubKind selectType) {
  return NewResult(panel, node, selectType);
}

DaubResult BingoEngine::DoSelectRightNode(BingoPanel& panel, BingoNode& node, DaubKind selectType) {
  DaubResult result = NewResult(panel, node, selectType);
  result->Index = ++panel.PanelSelectIndex;
  result->IsSelectRight = true;
  // Set before the steps: a daub made from inside one of them finds this cell taken, and the
  // end-of-round check no longer counts it as open.
  node.SelectState = NodeSelectState::SelectedRight;

  InitSelectNodeShapeItems(*result);
  InitNodeSelectParmBingoInfo(*result);
  InitNodeSelectParmBingoInfoFinish(*result);
  DoNodeSelectRewards(*result);
  NodeSelectOtherSpecilOpration(*result);
  DoCheckPowerIsFullAndUse(*result);
  return result;
}

void BingoEngine::InitSelectNodeShapeItems(NodeSelectResult& result) {
  // Marked first, so that the pattern search includes this cell.
  result.Node->ToShapeNode().IsSelect = true;
  result.ShapeItems = result.Panel->GetNewShapeNodes(*result.Node);
}

void BingoEngine::InitNodeSelectParmBingoInfo(NodeSelectResult& result) {
  // One daub can bring several bingos: a BingoTool cell that completes two patterns gives three
  // entries.
  if (result.Node->NodeType().ItemType() == ItemType::BingoTool) {
    result.BingoInfos.push_back({BingoType::ToolsBingo, {result.Node.Get()}});
  }
  for (const BingoShapeItem* shape : result.ShapeItems) {
    result.BingoInfos.push_back({BingoType::ShapeBingo, result.Panel->ShapeNodesToBingoNodes(shape->Nodes), shape->Id});
  }
}

void BingoEngine::InitNodeSelectParmBingoInfoFinish(NodeSelectResult& result) {
  std::vector<PanelBingoInfo>& bingos = result.Panel->BingoInfos;
  bingos.insert(bingos.end(), result.BingoInfos.begin(), result.BingoInfos.end());
  // The card's total, not this daub's: one earlier bingo and three new ones give 4.
  result.PanelBingoCount = static_cast<int>(bingos.size());
}

void BingoEngine::DoNodeSelectRewards(NodeSelectResult& result) {
  const ItemType type = result.Node->NodeType().ItemType();
  if (type != ItemType::None) PJSwapValue::I().AddNRR(type, 1);
}

void BingoEngine::NodeSelectOtherSpecilOpration(NodeSelectResult& result) {
  // False outside PlayIng, even with all the cards full. One active card with one open cell keeps
  // the round going.
  result.IsGameOver = gameState_ == BingoGameState::PlayIng && std::ranges::none_of(panelDatas_, CanStillBePlayed);
}
