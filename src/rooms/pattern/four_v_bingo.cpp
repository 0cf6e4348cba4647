/*
 * Builds a classic panel whose grid knows four extra shapes, and takes its remaining hooks from
 * ClassicBingo.
 */
#include "rooms/pattern/four_v_bingo.h"

#include <utility>

#include "rooms/pattern/classic_bingo.h"
#include "round_engine/cards/classic_bingo_panel.h"

namespace rooms {
namespace {

/// As (column, row).
constexpr std::pair<int, int> kVShapes[][BingoShape::kClassicSide] = {
    {{0, 0}, {1, 1}, {2, 2}, {3, 1}, {4, 0}},  // Open to the top.
    {{0, 0}, {1, 1}, {2, 2}, {1, 3}, {0, 4}},  // To the left.
    {{0, 4}, {1, 3}, {2, 2}, {3, 3}, {4, 4}},  // To the bottom.
    {{4, 0}, {3, 1}, {2, 2}, {3, 3}, {4, 4}},  // To the right.
};

// The shapes go in before the grid is moved into the panel, since the local grid is given up
// there. The list of places is made anew for each shape for the same reason.
std::unique_ptr<BingoPanel> FourVBingo_PanelCreate(ClassicBingoEngine& engine, int id) {
  BingoShape grid;
  for (const auto& shape : kVShapes) {
    ShapeNodes places;
    for (const auto& [column, row] : shape) places.push_back(grid.At(column, row));
    grid.AddShape(kVShapeId, std::move(places));
  }
  return std::make_unique<ClassicBingoPanel>(engine, std::move(grid), id);
}

}  // namespace

RoomHooks FourVBingo() {
  RoomHooks hooks = ClassicBingo();
  // Replaces the creation of the panel alone, so cards are still seeded as in plain bingo, without
  // regard to the V shapes.
  hooks.panelCreate = FourVBingo_PanelCreate;
  return hooks;
}

}  // namespace rooms
