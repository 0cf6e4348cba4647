/*
 * Ties each room's name and level type to the function that builds its hooks. A look-up by name
 * finds the entry and only then calls that function, so listing the rooms builds nothing. The
 * table is constant and shared by both ways in, the full list and the single look-up, so a room
 * added here shows up in both.
 */
#include "rooms/room_table.h"

#include <algorithm>
#include <array>

#include "rooms/chain/blackout.h"
#include "rooms/chain/bubble_pop.h"
#include "rooms/chain/ice_magic.h"
#include "rooms/collect/aegean_sea.h"
#include "rooms/collect/bejeweled.h"
#include "rooms/collect/pyramid.h"
#include "rooms/collect/satin_rose.h"
#include "rooms/collect/tin_man.h"
#include "rooms/column/holy_wood.h"
#include "rooms/column/mysterious_gift.h"
#include "rooms/column/poseidons_dolphins.h"
#include "rooms/path/fire_a_rocket.h"
#include "rooms/path/king_kong.h"
#include "rooms/path/magic_desert.h"
#include "rooms/path/the_frog_prince.h"
#include "rooms/path/unicorn.h"
#include "rooms/pattern/classic_bingo.h"
#include "rooms/pattern/four_v_bingo.h"
#include "rooms/pattern/jackpot_bingo.h"
#include "rooms/race/dragon_boat.h"
#include "rooms/race/octopus_captain.h"
#include "rooms/race/romeo_and_julie.h"
#include "rooms/race/the_great_number.h"
#include "rooms/race/volcano_zone.h"
#include "rooms/survival/enhanced_wood.h"
#include "rooms/survival/fire_and_water.h"
#include "rooms/survival/lucky_seven.h"
#include "rooms/survival/vampire_castle.h"
#include "round_engine/config/levels.h"

namespace rooms {
namespace {

// The size follows from the entries, so a new room needs just its line here and its header above.
// Names have to be unique, as the search stops at the first match, while level types may repeat.
constexpr auto kRooms = std::to_array<RoomEntry>({
    {"ClassicBingo", VQPCD::ClassicBingo, ClassicBingo},
    {"FourVBingo", VQPCD::ClassicSpecial, FourVBingo},
    {"JackpotBingo", VQPCD::ClassicSpecial, JackpotBingo},
    {"AegeanSea", VQPCD::SpecialBingo, AegeanSea},
    {"Bejeweled", VQPCD::SpecialBingo, Bejeweled},
    {"Blackout", VQPCD::SpecialBingo, Blackout},
    {"BubblePop", VQPCD::SpecialBingo, BubblePop},
    {"DragonBoat", VQPCD::SpecialBingo, DragonBoat},
    {"EnhancedWood2", VQPCD::SpecialBingo, EnhancedWood2},
    {"FireAndWater", VQPCD::SpecialBingo, FireAndWater},
    {"FireArocket", VQPCD::SpecialBingo, FireArocket},
    {"HolyWood", VQPCD::SpecialBingo, HolyWood},
    {"IceMagic", VQPCD::SpecialBingo, IceMagic},
    {"KingKong", VQPCD::SpecialBingo, KingKong},
    {"LuckySeven", VQPCD::SpecialBingo, LuckySeven},
    {"MagicDesert", VQPCD::SpecialBingo, MagicDesert},
    {"MysteriousGift", VQPCD::SpecialBingo, MysteriousGift},
    {"OctopusCaptain", VQPCD::SpecialBingo, OctopusCaptain},
    {"PoseidonsDolphins", VQPCD::SpecialBingo, PoseidonsDolphins},
    {"Pyramid", VQPCD::SpecialBingo, Pyramid},
    {"RomeoAndJulie", VQPCD::SpecialBingo, RomeoAndJulie},
    {"SatinRose", VQPCD::SpecialBingo, SatinRose},
    {"TheFrogPrince", VQPCD::SpecialBingo, TheFrogPrince},
    {"TheGreatNumber", VQPCD::SpecialBingo, TheGreatNumber},
    {"TinMan", VQPCD::SpecialBingo, TinMan},
    {"Unicorn", VQPCD::SpecialBingo, Unicorn},
    {"VampireCastle", VQPCD::SpecialBingo, VampireCastle},
    {"VolcanoZone", VQPCD::SpecialBingo, VolcanoZone},
});

}  // namespace

// The span points into the constant table, which lasts as long as the program, so callers may keep
// it.
std::span<const RoomEntry> AllRooms() { return kRooms; }

RoomHooks FindRoom(std::string_view specialName) {
  // The match is exact, capitals included: "FireArocket" is found, but "FireARocket" is not.
  const auto room = std::ranges::find(kRooms, specialName, &RoomEntry::specialName);
  // The end check must come before the entry is used. Each successful look-up calls the room's
  // function again and hands back its result by value.
  return room != kRooms.end() ? room->hooks() : RoomHooks{};
}

}  // namespace rooms
