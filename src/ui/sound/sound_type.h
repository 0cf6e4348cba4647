// The names of the game's sounds, which bingo_sounds.h plays.
#pragma once

#include <array>
#include <string_view>

namespace SoundType {

// The value, not the identifier, becomes the end of the sound's path, so changing a value needs a
// sound of that name.
inline constexpr char click[] = "click";
inline constexpr char background[] = "bgm";
// A name cannot begin with a digit, hence the turned order. Play321Go() does not use this one; it
// speaks three separate words.
inline constexpr char go321[] = "321go";
inline constexpr char add_time[] = "add_time";
inline constexpr char bad_daub[] = "bad_daub";
// Played each time the reward popup opens, so once for each request in its queue.
inline constexpr char bonus_get[] = "bonus_get";
inline constexpr char collect_now[] = "collect_now";
inline constexpr char daub[] = "daub";
inline constexpr char daub_coin[] = "daub_coin";
inline constexpr char daub_gem[] = "daub_gem";
inline constexpr char daub_events[] = "daub_events";
inline constexpr char daub_bottle[] = "daub_bottle";
inline constexpr char daub_chest[] = "daub_chest";
inline constexpr char daub_wrong[] = "daub_wrong";
inline constexpr char gem_move[] = "gem_move";
inline constexpr char open_chest[] = "open_chest";
inline constexpr char powerup_charge[] = "powerup_charge";
inline constexpr char powerup_use[] = "powerup_use";
// A spoken name, as it is in NeedGender. PlayReadyGo() starts with it.
inline constexpr char ready[] = "ready";
// Its value is just "go". Both count-ins end with it, in the player's choice of voice.
inline constexpr char sound_go[] = "go";
inline constexpr char rocket[] = "rocket";
inline constexpr char round_over[] = "round_over";
inline constexpr char cooldown[] = "cooldown";
inline constexpr char level_up[] = "level_up";
// Not in NeedGender, so it has one recording for both voices, unlike `bingo1` below.
inline constexpr char bingo[] = "bingo";
inline constexpr char bingo1[] = "bingo1";
inline constexpr char type[] = "type";
inline constexpr char theme_change[] = "theme_change";
inline constexpr char bet_down[] = "bet_down";
inline constexpr char bet_raise[] = "bet_raise";
inline constexpr char hour_bonus[] = "hour_bonus";
// The values of this and the next differ from their identifiers by a "_no" at the end.
inline constexpr char menu_open[] = "menu_open_no";
inline constexpr char menu_close[] = "menu_close_no";
inline constexpr char sum_move[] = "sum_move";
// Played once for a whole flight of rewards to the top bar, however many icons fly.
inline constexpr char sum_fly[] = "sum_fly";
inline constexpr char info_show[] = "info_show";

// The rooms' sounds.
inline constexpr char bat_fly[] = "bat_fly";
// No room's name is in NeedGender, so the choice of voice does not affect them in PlaySound(). The
// name does not pick the folder either: PlaySound() looks for it directly under SoundPath,
// PlaySpecilSound() under its "Specil/" folder.
inline constexpr char blackout_row[] = "blackout_row";
inline constexpr char bubble_pop[] = "bubble_pop";
inline constexpr char dolphin_bubble[] = "dolphin_bubble";
inline constexpr char dolphin_row[] = "dolphin_row";
inline constexpr char dragon_water[] = "dragon_water";
inline constexpr char enhanced_wood_hit[] = "enhanced_wood_hit";
inline constexpr char enhanced_wood_mole[] = "enhanced_wood_mole";
inline constexpr char fire_a_rocket[] = "fire_a_rocket";
inline constexpr char fire_fire[] = "fire_fire";
inline constexpr char fire_water[] = "fire_water";
inline constexpr char frog_prince[] = "frog_prince";
inline constexpr char gift_open_chest[] = "gift_open_chest";
inline constexpr char heart_puzzle[] = "heart_puzzle";
inline constexpr char holy_wood_row[] = "holy_wood_row";
inline constexpr char ice_magic_explode[] = "ice_magic_explode";
inline constexpr char kingkong_dinosaur[] = "kingkong_dinosaur";
inline constexpr char kingkong_gorilla[] = "kingkong_gorilla";
inline constexpr char kingkong_sparrow[] = "kingkong_sparrow";
inline constexpr char lucky_seven_slip[] = "lucky_seven_slip";
inline constexpr char magic_desert_item[] = "magic_desert_item";
inline constexpr char octopus_captain_item[] = "octopus_captain_item";
inline constexpr char pyramid_move[] = "pyramid_move";
inline constexpr char rose_add[] = "rose_add";

/// The names that exist in a male and a female voice.
inline constexpr auto NeedGender =
    std::to_array<std::string_view>({go321, ready, sound_go, round_over, bingo1, "bingo2", "bingo3", "bingo4"});

}  // namespace SoundType
