// The base of every card view. It shows one card as a grid of cell views, turns a tap into a daub request on the
// message bus, and plays back the results that the round screen hands it. It never calls the engine.
//
// Its layout has a "Grid" with the cell template "Grid/GirdItem", and a "TempContaner" (content/Pieces/card.xml).
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/tasks/task_sequence.h"
#include "framework/screens/view_binding.h"
#include "platform/ui/input/pointer_handlers.h"
#include "round_engine/round/node_select_result.h"
#include "round_screen/cards/bingo_grid.h"

class BingoPanelBaseCtrl;

/// The payload of BingoGameEvent::SelectNode. Test `view` first: the cells go with it.
struct SelectNodeMsg {
  Handle<BingoPanelBaseCtrl> view;
  BingoGridNodes cells;
  DaubKind kind = DaubKind::Nst_Player;
};

class BingoPanelBaseCtrl : public ViewBinding<>, public PressHandler {
 public:
  /// Empty, and null, until InitPanel().
  const Handle<BingoPanel>& PanelData() const { return panelData_; }
  BingoGrid* Grid() const { return grid_.get(); }

  /// Binds the view to its card for the round and builds the cells, which are named "Cell0", "Cell1"... row by row.
  virtual void InitPanel(const Handle<BingoPanel>& panelData);
  virtual void UpdatePanelData(const Handle<BingoPanel>& panelData);
  /// Exchanges two cells in the grid and in the card.
  virtual void SwapNodePos(BingoGridNode& a, BingoGridNode& b, bool setNodeObjPos);

  // Daub requests.

  virtual void SelectNode(BingoGridNode* cell, DaubKind type);
  virtual void SelectNodes(const BingoGridNodes& cells, DaubKind type);
  /// Only when the card has the number and it is not daubed yet.
  void SelectNodeByNumber(int number, DaubKind type);

  // What the round screen tells the view.

  /// Plays the daub's chain, once however often it is handed in, and sends SelectNodeTaskFinish at its end.
  virtual void DoSelectRightNode(const DaubResult& result);
  virtual void DoSelectErrorNode(const DaubResult& result);
  /// The beginner's hint.
  virtual void TipNumberCalled(int /*number*/) {}
  /// A room's reaction to each call.
  virtual void DoCallNumberThing(int /*number*/) {}
  virtual void UseRocket() {}

  // Finding cell views. A place outside the grid gives null.

  BingoGridNode* BingoNodeToGridNode(const BingoNode& node) const;
  BingoGridNodes BingoNodeToGridNodes(const BingoNodes& nodes) const;
  BingoGridNode* ShapeNodesToGridNode(const BingoShapeNode& place) const;
  BingoGridNodes ShapeNodesToGridNodes(const ShapeNodes& places) const;
  /// The cell that was daubed.
  BingoGridNode& CellOf(const NodeSelectResult& result) const { return *BingoNodeToGridNode(*result.Node); }
  /// The undaubed cells of those numbers, in the same order.
  virtual BingoGridNodes GetMissNodes(const std::vector<int>& callNumbers) const;
  /// The cells of the unfinished pattern that is cheapest to finish.
  virtual BingoGridNodes GetUseRocketNodes() const;

  void OnPointerClick(const PointerEvent& event) override;
  void Describe(Properties& properties) override;

  /// Taps are ignored while this is false.
  bool PlayerCanSelectNode = true;

  // Layout settings, under these names.

  /// The centre is daubed for free at the start.
  bool FreeCenter = true;
  /// The rules demo may daub the card's numbers in any order, instead of following the call list.
  bool RulerCanRamdomDad = true;

 protected:
  /// Finds the three nodes below, after FindObjs(), in which a view finds only its own.
  void InitUIEvent() override;

  virtual void CreateGrid(int horiCount, int vertCount);
  virtual void CreateGridNodeItems();
  /// Prepares one cell's node. An override calls its base first.
  virtual void InitBingoGrideNode(BingoGridNode& cell, const Handle<Node>& object);
  virtual void UpdatePanelAllNodes();
  virtual void ShowPanelData() {}
  virtual void PlaySound(std::string_view /*name*/) {}
  virtual void DoClick(Vec2 worldPos);

  virtual void DoNodeSelectErrorTask(const DaubResult& result);
  virtual void DoSelectNodeRightTasks(const DaubResult& result);

  // The chain of a right daub. Each step but the last continues it exactly once, by chain.ExeTask() or chain.Next().
  // The view keeps the result and its chain alive until the last step, so the view's own tweens may refer to them.

  static DaubResult ResultOf(const TaskQuence& chain);
  virtual void ShowNodeSelectRightAction(TaskQuence& chain) = 0;
  virtual void ShowToolItemCollectAni(TaskQuence& chain) = 0;
  /// Leads to ShowBingoEffect(), and is where a chain can be held back.
  virtual void ReachBingoStep(TaskQuence& chain) { ShowBingoEffect(chain); }
  virtual void ShowBingoEffect(TaskQuence& chain) = 0;
  virtual void SelectNodeRightTaskFinish(TaskQuence& chain);

  /// The rectangle that the cells tile, and their parent.
  Handle<Node> GridRect;
  Handle<Node> NodePrefab;
  /// The parent of passing effects, drawn over the rest of the card.
  Handle<Node> TempContaner;

 private:
  Handle<BingoPanel> panelData_;
  std::unique_ptr<BingoGrid> grid_;
  std::vector<DaubResult> playingDaubs_;
};

namespace BingoPCF {

/// The view that shows the card, if any.
Handle<BingoPanelBaseCtrl> GetPanelCtrl(const BingoPanel& panel);
inline Handle<BingoPanelBaseCtrl> GetPanelCtrl(const BingoNode& node) { return GetPanelCtrl(node.Panel()); }
/// Null while the cell's card has no view.
BingoGridNode* ToGridNode(const BingoNode& node);
inline BingoGridNode* ToGridNode(const BingoShapeNode& place, const BingoPanel& panel) {
  return ToGridNode(panel.ShapeNodeToBingoNode(place));
}
inline SelectNodeMsg CreateNodeSelectMsg(BingoPanelBaseCtrl& view, BingoGridNode& cell, DaubKind type) {
  return {view, {&cell}, type};
}

}  // namespace BingoPCF
