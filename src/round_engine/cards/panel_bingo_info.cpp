/*
 * Compares two bingo records by type and cell count, then by pattern or cells, so two room goals
 * without cells count as one.
 */
#include "round_engine/cards/panel_bingo_info.h"

#include <algorithm>

bool PanelBingoInfo::IsSame(const PanelBingoInfo& other) const {
  if (BingoType != other.BingoType || Nodes.size() != other.Nodes.size()) return false;
  if (BingoType == ::BingoType::ShapeBingo) return ShapeId == other.ShapeId;
  return std::ranges::is_permutation(Nodes, other.Nodes,
                                     [](const BingoNode* a, const BingoNode* b) { return a->PosIsEqueal(*b); });
}
