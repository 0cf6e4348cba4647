// FourVBingo's card, whose extra patterns need nothing more than its layout shows.
#include "rooms/views/components.h"
#include "round_screen/cards/room_card_views.h"

namespace rooms {
namespace {

class FourVBingoCtrl_Base : public ClassicSpecialPanelCtrl {};

class FourVBingoPanelCtrl : public FourVBingoCtrl_Base {};

}  // namespace

void AddFourVBingoView(ComponentTable& table) { table.Add<FourVBingoPanelCtrl>("FourVBingoPanelCtrl"); }

}  // namespace rooms
