#include "bingo/rooms/views/components.h"

void AddRoomComponents(ComponentTable& table) {
  rooms::AddBlackoutView(table);
  rooms::AddBubblePopView(table);
  rooms::AddIceMagicView(table);
  rooms::AddMysteriousGiftView(table);
  rooms::AddPoseidonsDolphinsView(table);
  rooms::AddPyramidView(table);
  rooms::AddVolcanoZoneView(table);
}
