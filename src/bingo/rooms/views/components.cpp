#include "bingo/rooms/views/components.h"

void AddRoomComponents(ComponentTable& table) {
  rooms::AddBlackoutView(table);
  rooms::AddBubblePopView(table);
  rooms::AddIceMagicView(table);
  rooms::AddMysteriousGiftView(table);
  rooms::AddPoseidonsDolphinsView(table);
  rooms::AddPyramidView(table);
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
