/*
 * Adds the room's hooks to the steps of the classic engine. The init hook runs before the base
 * makes cards, while the daub and call hooks run after the base has done its part.
 */
#include "round_engine/round/room_engines.h"

void RoomEngine::Init(int panelCount) {
  RunHook(Room().init, *this, panelCount);
  ClassicBingoEngine::Init(panelCount);
}

std::unique_ptr<BingoPanel> RoomEngine::PanelCreater(int id) {
  // A room without the hook, or whose hook returns null, gets the classic card.
  std::unique_ptr<BingoPanel> panel = Room().panelCreate ? Room().panelCreate(*this, id) : nullptr;
  return panel ? std::move(panel) : ClassicBingoEngine::PanelCreater(id);
}

void RoomEngine::InitNodeSelectParmBingoInfo(NodeSelectResult& result) {
  ClassicBingoEngine::InitNodeSelectParmBingoInfo(result);
  RunHook(Room().checkBingo, result);
}

void RoomEngine::NodeSelectOtherSpecilOpration(NodeSelectResult& result) {
  ClassicBingoEngine::NodeSelectOtherSpecilOpration(result);
  RunHook(Room().otherOpration, result);
}

void SpecialBingoEngine::OnCallNumber(int number) {
  RoomEngine::OnCallNumber(number);
  RunHook(Room().onCallNumber, *this, number);
}

void SpecialBingoEngine::InitSelectNodeShapeItems(NodeSelectResult& result) {
  // Marks the cell as daubed without looking for patterns.
  result.Node->ToShapeNode().IsSelect = true;
}
