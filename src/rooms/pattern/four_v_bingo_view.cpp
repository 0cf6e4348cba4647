// FourVBingo's card, whose extra patterns need nothing more than its layout shows.
#include "bingo/play/cards/room_card_views.h"
#include "bingo/rooms/views/components.h"

namespace rooms {
namespace {

class FourVBingoCtrl_Base : public ClassicSpecialPanelCtrl {};

class FourVBingoPanelCtrl : public FourVBingoCtrl_Base {};

}  // namespace

void AddFourVBingoView(ComponentTable& table) { table.Add<FourVBingoPanelCtrl>("FourVBingoPanelCtrl"); }

}  // namespace rooms
