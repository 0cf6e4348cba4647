/*
 * Passes one component table through the registration functions of the room views. Nothing is kept
 * or returned here, so the outcome lies wholly in the caller's table. A view whose function isn't
 * called here isn't registered by this pass.
 */
#include "bingo/rooms/views/components.h"

void AddRoomComponents(ComponentTable& table) {
  rooms::AddAegeanSeaView(table);
  rooms::AddBlackoutView(table);
  rooms::AddBubblePopView(table);
  rooms::AddEnhancedWood2View(table);
  rooms::AddFireArocketView(table);
  rooms::AddIceMagicView(table);
  rooms::AddKingKongView(table);
  rooms::AddMagicDesertView(table);
  rooms::AddMysteriousGiftView(table);
  rooms::AddPoseidonsDolphinsView(table);
  rooms::AddPyramidView(table);
  rooms::AddTheFrogPrinceView(table);
  rooms::AddUnicornView(table);
  rooms::AddVolcanoZoneView(table);
  rooms::AddBejeweledView(table);
  rooms::AddDragonBoatView(table);
  rooms::AddOctopusCaptainView(table);
  rooms::AddPyramidView(table);
  rooms::AddRomeoAndJulieView(table);
  rooms::AddSatinRoseView(table);
  rooms::AddTheGreatNumberView(table);
  rooms::AddTinManView(table);
}
