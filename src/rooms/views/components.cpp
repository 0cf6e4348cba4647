/*
 * Passes one component table through the registration function of each listed room view, so that a
 * single call to AddRoomComponents covers them all. A view that is declared in components.h but
 * not called here still compiles and is simply left out of the table by this call.
 */
#include "rooms/views/components.h"

void AddRoomComponents(ComponentTable& table) {
  rooms::AddAegeanSeaView(table);
  rooms::AddBejeweledView(table);
  rooms::AddBlackoutView(table);
  rooms::AddBubblePopView(table);
  rooms::AddDragonBoatView(table);
  rooms::AddEnhancedWood2View(table);
  rooms::AddFireAndWaterView(table);
  rooms::AddFireArocketView(table);
  rooms::AddFourVBingoView(table);
  rooms::AddHolyWoodView(table);
  rooms::AddIceMagicView(table);
  rooms::AddJackpotBingoView(table);
  rooms::AddKingKongView(table);
  rooms::AddLuckySevenView(table);
  rooms::AddMagicDesertView(table);
  rooms::AddMysteriousGiftView(table);
  rooms::AddOctopusCaptainView(table);
  rooms::AddPoseidonsDolphinsView(table);
  rooms::AddPyramidView(table);
  rooms::AddRomeoAndJulieView(table);
  rooms::AddSatinRoseView(table);
  rooms::AddTheFrogPrinceView(table);
  rooms::AddTheGreatNumberView(table);
  rooms::AddTinManView(table);
  rooms::AddUnicornView(table);
  rooms::AddVampireCastleView(table);
  rooms::AddVolcanoZoneView(table);
}
