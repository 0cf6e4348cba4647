// How rooms and views read and write what they keep on cells, cards and daub results.
#pragma once

#include <concepts>
#include <stdexcept>
#include <vector>

#include "round_engine/cards/bingo_panel.h"
#include "round_engine/round/node_select_result.h"

namespace VQPCD {

// Keys set aside for a room's further values on a cell or a daub result.
inline constexpr char NodeSpecilData[] = "NodeSpecilData";
inline constexpr char NodeSpecilBoolData[] = "NodeSpecilBoolData";
inline constexpr char SelectResultExtent[] = "SelectResultExtent";

/// The cell's room kind, or BingoNode::kPlain.
inline int GetSpecilType(const BingoNode& node) { return node.NodeSpecilType; }
inline void SetSpecilType(BingoNode& node, int type) { node.NodeSpecilType = type; }

/// The card's room counter. A room that counts more than one thing uses the card's slots.
inline int GetCollectData(const BingoPanel& panel) { return panel.PanelCollectData; }
inline int UpdateCollectData(BingoPanel& panel, std::invocable<int> auto&& update) {
  return panel.PanelCollectData = update(panel.PanelCollectData);
}

inline const std::vector<DaubResult>& GetChildResults(const NodeSelectResult& result) {
  return result.SelectResultChilds;
}
inline void SetChildResults(NodeSelectResult& result, std::vector<DaubResult> childs) {
  result.SelectResultChilds = std::move(childs);
}

}  // namespace VQPCD

namespace BingoPCF {

/// The view that shows the card, when there is one and it is a View.
template <class View>
Handle<View> GetItemObj(const BingoPanel& panel) {
  return panel.ItemObj.As<View>();
}

/// A card has one view.
inline void SetItemObj(BingoPanel& panel, Tracked& view) {
  if (panel.ItemObj) throw std::logic_error("The card already has a view");
  panel.ItemObj = view;
}

inline BingoNode& ToBingoNode(const BingoShapeNode& place, const BingoPanel& panel) {
  return panel.ShapeNodeToBingoNode(place);
}

}  // namespace BingoPCF
