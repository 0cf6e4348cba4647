// The rooms' components, as layouts name them. A view is private to its file, which lists it here.
#pragma once

#include "platform/layout/component_table.h"

// Single entry point for registering the room views: it calls the functions declared below, one
// after another, on the same table. It stands outside the namespace, while the functions it calls
// are inside it.
void AddRoomComponents(ComponentTable& table);

namespace rooms {

// Each of these must be defined inside namespace rooms with this exact signature, or the call in
// AddRoomComponents fails to link. A new view needs its line here as well as its call there.
void AddAegeanSeaView(ComponentTable& table);
void AddBejeweledView(ComponentTable& table);
void AddBlackoutView(ComponentTable& table);
void AddBubblePopView(ComponentTable& table);
void AddDragonBoatView(ComponentTable& table);
void AddEnhancedWood2View(ComponentTable& table);
void AddFireAndWaterView(ComponentTable& table);
void AddFireArocketView(ComponentTable& table);
void AddFourVBingoView(ComponentTable& table);
void AddHolyWoodView(ComponentTable& table);
void AddIceMagicView(ComponentTable& table);
void AddJackpotBingoView(ComponentTable& table);
void AddKingKongView(ComponentTable& table);
void AddLuckySevenView(ComponentTable& table);
void AddMagicDesertView(ComponentTable& table);
void AddMysteriousGiftView(ComponentTable& table);
void AddOctopusCaptainView(ComponentTable& table);
void AddPoseidonsDolphinsView(ComponentTable& table);
void AddPyramidView(ComponentTable& table);
void AddRomeoAndJulieView(ComponentTable& table);
void AddSatinRoseView(ComponentTable& table);
void AddTheFrogPrinceView(ComponentTable& table);
void AddTheGreatNumberView(ComponentTable& table);
void AddTinManView(ComponentTable& table);
void AddUnicornView(ComponentTable& table);
void AddVampireCastleView(ComponentTable& table);
void AddVolcanoZoneView(ComponentTable& table);

}  // namespace rooms
