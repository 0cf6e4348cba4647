// What a slot game tells its screen on the message bus, and the other names that its games share.
#pragma once

#include <array>

#include "casino/slots/engine/spin.h"

namespace casino {

enum class SGMState { StartInit, ReadingSpin, Spining, SpinTask };

/// Those with a payload name it. The kit itself sends only some; the rest are for concrete games.
enum class SGMEvent {
  InitFinish = 1,
  SpinStart = 100,  ///< SpinInput
  SpinFinish,       ///< SpinResult
  SpinFail,
  SpinTypeChange,  ///< OldAndNew<SlotSpinType>
  AutoSpinGroupStart,
  AutoSpinGroupSuspend,
  AutoSpinGroupFinish,
  FreeSpinGroupStart,
  FreeSpinGroupFinish,
  ReSpinGroupStart,
  ReSpinGroupFinish,
  SmallSpinStart,
  SmallSpinFinish,  ///< SpinResult
  ForzenItems,
  ReleaseItems,
  WinJackpot,
  JackpotValueUpdate,
  UserSpinTaskStart = 120,  ///< SpinResult
  UserSpinTaskFinish,
  BetChange = 200,  ///< OldAndNew<int>, of indexes; the old one is -1 at first
  WinCountChange,
  SmallGameStart = 250,
  SmallGameFinish,
  SmallGameFixWild,
  SmallGameReleaseWild,
};

template <class T>
using OldAndNew = std::array<T, 2>;

enum class SGMCommand { SpinActionStart = 1, SpinActionStop };
enum class SGMTask { UserSpinFnish, FreeSpinFinish };
enum class WinType { None, Normal, Big, Huge, Epic };

}  // namespace casino
