/*
 * Builds the cell views of a card, sends daub requests and plays the answers. InitPanel has to
 * come first, because most methods use panelData_ and grid_ without a test. A tap runs from
 * OnPointerClick through DoClick and SelectNode to a message, and its result comes back through
 * DoSelectRightNode or DoSelectErrorNode. A right daub becomes a chain of tasks, and playingDaubs_
 * holds its result until the last task has run.
 */
#include "round_screen/cards/card_view.h"

#include <string>

#include "framework/messages/message_bus.h"
#include "framework/nodes/util.h"
#include "platform/animation/tweens.h"
#include "platform/scene/properties.h"
#include "platform/ui/graphics/camera.h"
#include "round_engine/cards/room_data.h"
#include "round_engine/round/round_events.h"

namespace {

// The last scale must be 1, as it brings the cell back to its normal size. The three steps take
// 0.3 seconds together.
constexpr float kShakeScales[] = {1.1f, 0.9f, 1.f};
constexpr float kShakeStepSeconds = 0.1f;

/// A chain's state. The result owns the chain, so the way back is weak.
using ChainState = std::weak_ptr<NodeSelectResult>;

}  // namespace

void BingoPanelBaseCtrl::Describe(Properties& properties) {
  ViewBinding::Describe(properties);
  properties("FreeCenter", FreeCenter);
  properties("RulerCanRamdomDad", RulerCanRamdomDad);
}

void BingoPanelBaseCtrl::InitUIEvent() {
  // Every card has these, whatever its room. Found with the view's own nodes, so that a card without them is refused
  // as the round loads.
  GridRect = Require("Grid");
  NodePrefab = Require("Grid/GirdItem");
  TempContaner = Require("TempContaner");
}

void BingoPanelBaseCtrl::InitPanel(const Handle<BingoPanel>& panelData) {
  if (!panelData) return;
  panelData_ = panelData;
  // Ties the view to the card, which is how BingoPCF::GetPanelCtrl finds it from a card or a cell.
  BingoPCF::SetItemObj(*panelData, *this);
  CreateGrid(panelData->HoriCount(), panelData->VertCount());
  CreateGridNodeItems();
  ShowPanelData();
}

void BingoPanelBaseCtrl::CreateGrid(int horiCount, int vertCount) {
  grid_ = std::make_unique<BingoGrid>(GridRect, horiCount, vertCount);
}

void BingoPanelBaseCtrl::CreateGridNodeItems() {
  // Cells get their data before their nodes are made, so an override of InitBingoGrideNode can
  // read NodeData.
  UpdatePanelAllNodes();
  for (int index = 0; BingoGridNode * cell : grid_->AllNodes()) {
    cell->NodeObj = Util::CreateLocalObj(NodePrefab, GridRect, cell->pos);
    cell->NodeObj->SetName("Cell" + std::to_string(index++));
    InitBingoGrideNode(*cell, cell->NodeObj);
  }
  // The template lies inside the grid and would otherwise show as one more cell.
  NodePrefab->SetActive(false);
}

void BingoPanelBaseCtrl::InitBingoGrideNode(BingoGridNode& cell, const Handle<Node>& object) {
  object->SetSize({cell.width, cell.height});
}

// Keeps the grid and its nodes and only changes the data behind them, so the new card needs the
// same number of columns and rows.
void BingoPanelBaseCtrl::UpdatePanelData(const Handle<BingoPanel>& panelData) {
  if (!panelData) return;
  panelData_ = panelData;
  UpdatePanelAllNodes();
  ShowPanelData();
}

void BingoPanelBaseCtrl::UpdatePanelAllNodes() {
  for (BingoGridNode* cell : grid_->AllNodes()) {
    cell->NodeData = panelData_->GetNode(cell->horiPosIndex, cell->vertPosIndex);
  }
}

// The grid goes first, so that pos already holds each cell's new place when the nodes are moved.
// Without setNodeObjPos the nodes stay where they are, and the caller has to move them. The card
// swaps too, because BingoNodeToGridNode finds a view by the indexes of the card's cell.
void BingoPanelBaseCtrl::SwapNodePos(BingoGridNode& a, BingoGridNode& b, bool setNodeObjPos) {
  grid_->SwapNodePos(a, b);
  if (setNodeObjPos) {
    a.NodeObj->SetLocalPosition(a.pos);
    b.NodeObj->SetLocalPosition(b.pos);
  }
  panelData_->SwapNodePos(*a.NodeData, *b.NodeData);
}

void BingoPanelBaseCtrl::OnPointerClick(const PointerEvent& event) { DoClick(MainView::ScreenToWorld(event.position)); }

void BingoPanelBaseCtrl::DoClick(Vec2 worldPos) {
  if (!panelData_ || !BingoPanel::CanOpration(*panelData_) || !PlayerCanSelectNode) return;
  // The grid looks cells up in the coordinates of GridRect. SelectNode drops a null cell.
  SelectNode(grid_->GetNodeByLocalPos(GridRect->ToLocal(worldPos)), DaubKind::Nst_Player);
}

void BingoPanelBaseCtrl::SelectNode(BingoGridNode* cell, DaubKind type) {
  if (cell) SelectNodes({cell}, type);
}

void BingoPanelBaseCtrl::SelectNodes(const BingoGridNodes& cells, DaubKind type) {
  if (!cells.empty()) MessageManger::SendMessage(BingoGameEvent::SelectNode, SelectNodeMsg{this, cells, type});
}

// A number that is not on the card or is already daubed gives an empty list, and then no message
// is sent.
void BingoPanelBaseCtrl::SelectNodeByNumber(int number, DaubKind type) { SelectNodes(GetMissNodes({number}), type); }

void BingoPanelBaseCtrl::DoSelectErrorNode(const DaubResult& result) {
  DoNodeSelectErrorTask(result);
  MessageManger::SendMessage(BingoGameEvent::SelectErrorNode, result);
}

void BingoPanelBaseCtrl::DoNodeSelectErrorTask(const DaubResult& result) {
  BingoGridNode& cell = CellOf(*result);
  // Stops a shake that is still running, so that two don't drive the same scale.
  cell.errorAni.Kill();
  TweenSequence shake = Tweens::Sequence(cell.NodeObj);
  for (const float scale : kShakeScales) shake.Append(Tweens::Scale(cell.NodeObj, scale, kShakeStepSeconds));
  cell.errorAni = shake;
}

void BingoPanelBaseCtrl::DoSelectRightNode(const DaubResult& result) {
  // A result that already has a chain has been handed in before, so neither the chain nor the
  // message is repeated.
  if (result->TaskQuence) return;
  DoSelectNodeRightTasks(result);
  MessageManger::SendMessage(BingoGameEvent::SelectRightNode, result);
}

void BingoPanelBaseCtrl::DoSelectNodeRightTasks(const DaubResult& result) {
  // The chain gets only a weak reference, since the result owns the chain and a strong one would
  // keep both alive for good.
  const auto chain = std::make_shared<TaskQuence>(ChainState(result));
  result->TaskQuence = chain;
  // Has to happen before ExeTask: if all the steps finish at once, the last one erases the result,
  // and an entry added later would stay for good.
  playingDaubs_.push_back(result);
  chain->AddTask(Bind(this, &BingoPanelBaseCtrl::ShowNodeSelectRightAction));
  chain->AddTask(Bind(this, &BingoPanelBaseCtrl::ShowToolItemCollectAni));
  chain->AddTask(Bind(this, &BingoPanelBaseCtrl::ReachBingoStep));
  chain->AddTask(Bind(this, &BingoPanelBaseCtrl::SelectNodeRightTaskFinish));
  chain->ExeTask();
}

// Gives null once the result is gone. State must hold exactly a ChainState, or the cast throws.
DaubResult BingoPanelBaseCtrl::ResultOf(const TaskQuence& chain) {
  return std::any_cast<const ChainState&>(chain.State).lock();
}

void BingoPanelBaseCtrl::SelectNodeRightTaskFinish(TaskQuence& chain) {
  const DaubResult result = ResultOf(chain);
  MessageManger::SendMessage(BingoGameEvent::SelectNodeTaskFinish, result);
  // The local handle keeps the result, and with it the running chain, alive across this erase.
  std::erase(playingDaubs_, result);
}

BingoGridNode* BingoPanelBaseCtrl::BingoNodeToGridNode(const BingoNode& node) const {
  return grid_->GetNode(node.HoriIndex(), node.VertIndex());
}

BingoGridNode* BingoPanelBaseCtrl::ShapeNodesToGridNode(const BingoShapeNode& place) const {
  return grid_->GetNode(place.Hori, place.Vert);
}

// A null node gives a null cell, so that both lists match index by index.
BingoGridNodes BingoPanelBaseCtrl::BingoNodeToGridNodes(const BingoNodes& nodes) const {
  BingoGridNodes cells;
  for (const BingoNode* node : nodes) cells.push_back(node ? BingoNodeToGridNode(*node) : nullptr);
  return cells;
}

BingoGridNodes BingoPanelBaseCtrl::ShapeNodesToGridNodes(const ShapeNodes& places) const {
  BingoGridNodes cells;
  for (const BingoShapeNode* place : places) cells.push_back(place ? ShapeNodesToGridNode(*place) : nullptr);
  return cells;
}

// Skips numbers that are absent or daubed, so the list can be shorter than callNumbers and its
// indexes need not match.
BingoGridNodes BingoPanelBaseCtrl::GetMissNodes(const std::vector<int>& callNumbers) const {
  BingoGridNodes missed;
  for (const int number : callNumbers) {
    const BingoNode* node = panelData_->NumberToNode(number);
    if (node && !node->IsSelect()) missed.push_back(BingoNodeToGridNode(*node));
  }
  return missed;
}

// Gives an empty list when no pattern is found. Unlike GetMissNodes, it doesn't test whether a
// cell is daubed.
BingoGridNodes BingoPanelBaseCtrl::GetUseRocketNodes() const {
  const ShapeItems cheapest = panelData_->GetUseRoketSelectShape(1);
  return cheapest.empty() ? BingoGridNodes{} : ShapeNodesToGridNodes(cheapest.front()->Nodes);
}

Handle<BingoPanelBaseCtrl> BingoPCF::GetPanelCtrl(const BingoPanel& panel) {
  return GetItemObj<BingoPanelBaseCtrl>(panel);
}

// Goes from the cell to its card, from there to the view, and back to the cell view by column and
// row.
BingoGridNode* BingoPCF::ToGridNode(const BingoNode& node) {
  const Handle<BingoPanelBaseCtrl> view = GetPanelCtrl(node);
  return view ? view->BingoNodeToGridNode(node) : nullptr;
}
