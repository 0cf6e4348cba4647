// Two records of features that the game does not offer at present.
#pragma once

#include <vector>

#include "round_engine/cards/bingo_node.h"

/// A building that is put up from puzzle pieces.
struct BuildInfo {
  explicit BuildInfo(int id) : Id(id) {}

  int Id;
  int Puzzle = 0;
  bool IsFinish = false;
};

/// A piece that moves over a card.
struct PlayerMoveData {
  Handle<BingoNode> Player;
  int Power = 3;
  std::vector<Handle<BingoNode>> MovePath;
  Handle<BingoNode> MoveStartNode;
  bool IsRightPath = false;
  bool CanRamdomMove = true;
  std::vector<Handle<BingoNode>> PowerNodes;
};
