// Tells a level's room about the life of the screen that shows it. The round screen and the rules demo each keep one.
#pragma once

#include "bingo/engine/round/bingo_engine.h"
#include "bingo/engine/round/room_hooks.h"
#include "data/tables/rows.h"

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
