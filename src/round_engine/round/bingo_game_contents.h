// Tells a level's room about the life of the screen that shows it. The round screen and the rules demo each keep one.
#pragma once

#include "data/tables/rows.h"
#include "round_engine/round/bingo_engine.h"
#include "round_engine/round/room_hooks.h"

class BingoGameContents {
 public:
  explicit BingoGameContents(GameLevelConfig level);

  void Start();
  void StartGame(BingoEngine& roundEngine);
  void GameOver(GameOverKind overType);
  void OnDestroy();

  GameLevelConfig levelConfig;
  /// Set by StartGame.
  Handle<BingoEngine> engine;

 private:
  RoomHooks room_;
};
