/*
 * Adds two things to the common card view: the number is also written on the daub mark, and a row
 * of nodes shows how many bingos the card has, set when the panel is bound and again after a
 * winning daub.
 */
#include "round_screen/cards/classic_level_card_view.h"

#include <string>

#include "framework/nodes/children.h"
#include "platform/ui/graphics/text.h"

void VesperQuillClassicPanelCtrl::InitPanel(const Handle<BingoPanel>& panelData) {
  ClassicBingoPanelCtrl::InitPanel(panelData);
  if (panelData) UpdateBingoButtons(static_cast<int>(panelData->BingoInfos.size()));
}

void VesperQuillClassicPanelCtrl::InitBingoGrideNode(BingoGridNode& cell, const Handle<Node>& object) {
  ClassicBingoPanelCtrl::InitBingoGrideNode(cell, object);
  // The mark covers the cell's number, so it carries its own copy; marks without a text are left
  // alone.
  const Handle<Text> onMark = cell.selected ? cell.selected->GetInTree<Text>() : nullptr;
  if (onMark) onMark->SetText(std::to_string(cell.NodeData->Number));
}

void VesperQuillClassicPanelCtrl::ShowBingoEffect(TaskQuence& chain) {
  // Read before the base step, which for a daub without a bingo runs the chain on at once.
  const bool madeBingo = !ResultOf(chain)->BingoInfos.empty();
  ClassicBingoPanelCtrl::ShowBingoEffect(chain);
  if (madeBingo) UpdateBingoButtons(static_cast<int>(PanelData()->BingoInfos.size()));
}

void VesperQuillClassicPanelCtrl::UpdateBingoButtons(int bingoCount) {
  if (!bingoButtons_) return;
  // Children are picked by index, so two bingos show the third child and hide the others.
  const int shown = bingoCount < bingoButtons_->ChildCount() ? bingoCount : 0;
  TransformExtensions::OprationChilds(bingoButtons_,
                                      [shown](int i, Handle<Node> mark) { mark->SetActive(i == shown); });
}
