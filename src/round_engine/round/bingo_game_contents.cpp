/*
 * Looks up the room's hooks once, by the level's SpecialName, and passes each stage of the
 * screen's life on to the matching hook together with this object.
 */
#include "round_engine/round/bingo_game_contents.h"

#include "round_engine/round/engine_hooks.h"

// levelConfig is declared before room_, so it is already filled when the lookup reads it.
BingoGameContents::BingoGameContents(GameLevelConfig level)
    : levelConfig(std::move(level)), room_(EngineHooks::I().findRoom(levelConfig.SpecialName)) {
  RunHook(room_.awake, *this);
}

void BingoGameContents::Start() { RunHook(room_.start, *this); }

void BingoGameContents::StartGame(BingoEngine& roundEngine) {
  // Set before the hook runs, so that startGame can already reach the engine.
  engine = roundEngine;
  RunHook(room_.startGame, *this);
}

void BingoGameContents::GameOver(GameOverKind overType) { RunHook(room_.gameOver, *this, overType); }

void BingoGameContents::OnDestroy() { RunHook(room_.onDestroy, *this); }
