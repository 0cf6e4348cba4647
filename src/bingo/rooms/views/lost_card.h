// How the view of a room that can lose a card before the balls run out reports it.
#pragma once

#include "bingo/engine/round/round_events.h"
#include "bingo/play/cards/card_view.h"
#include "framework/messages/message_bus.h"

namespace rooms {

/// The round ends on this when no other card is in play.
inline void SendBingoFail(Handle<BingoPanelBaseCtrl> view) {
  MessageManger::SendMessage(BingoGameEvent::BingoFail, view);
}

}  // namespace rooms
