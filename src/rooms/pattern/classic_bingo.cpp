/*
 * Leaves the seeding of winning and losing cards to ClassicBingoPanel, and sets no other hook.
 */
#include "rooms/pattern/classic_bingo.h"

#include "round_engine/cards/classic_bingo_panel.h"

namespace rooms {

RoomHooks ClassicBingo() {
  return {.hasBingo = [](ClassicBingoPanel& card) { card.ClassicBingo_HasBingo(); },
          .noBingo = [](ClassicBingoPanel& card) { card.ClassicBingo_NoBingo(); }};
}

}  // namespace rooms
