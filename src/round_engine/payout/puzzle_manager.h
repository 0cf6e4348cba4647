// Keeps every level's puzzle progress in the account store, and can copy it to and from the game-file service.
#pragma once

#include <memory>

#include "core/callback.h"
#include "core/objects/single_object.h"
#include "round_engine/payout/puzzle_detail.h"

class BingoPuzzleManager : public SingleSysObj<BingoPuzzleManager> {
 public:
  /// The level's one record, made on first use. Null for a level that the table does not list.
  std::shared_ptr<PuzzleDeatil> GetPuzzleDetail(int level);
  /// Makes `puzzle` the level's record and saves it.
  void SetPuzzleDetail(int level, std::shared_ptr<PuzzleDeatil> puzzle);

  /// Both answer whether it worked.
  void UploadPuzzleDetail(Callback<bool> callback);
  void DownloadPuzzleDeatil(Callback<bool> callback);
  /// Progress is never synchronised by itself: this does nothing and does not answer.
  void CheckSyncPuzzleDatail(const Callback<bool>& /*callback*/) {}

  void OutInt() { isInit = true; }

  bool isInit = false;
};
