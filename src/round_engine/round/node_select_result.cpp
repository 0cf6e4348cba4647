/*
 * Filters a copy of BingoInfos by type, so that the result keeps its full list.
 */
#include "round_engine/round/node_select_result.h"

std::vector<PanelBingoInfo> NodeSelectResult::SpecilBingos() const {
  std::vector<PanelBingoInfo> bingos = BingoInfos;
  std::erase_if(bingos, [](const PanelBingoInfo& bingo) { return bingo.BingoType != BingoType::SpecilBingo; });
  return bingos;
}
