// Plays the game's effects, voices and music by name.
#pragma once

#include <string>

#include "ui/sound/sound_type.h"

namespace VQPCD {

/// Sounds in the next frame, once however often it is asked for. A spoken name takes the player's choice of voice.
void PlaySound(const std::string& name);
/// Reads and decodes a sound that PlaySound() is to play soon, which would otherwise cost the frame that plays it.
void PrepareSound(const std::string& name);
/// The same for a room's sound.
void PlaySpecilSound(const std::string& name);
/// Speaks at once, in the player's choice of voice.
void PlayGenderSound(const std::string& name);

void PlayMusic(const std::string& name);
void StopMusic(const std::string& name);

// The count-ins, with a second between words.
void PlayReadyGo();
void Play321Go();

}  // namespace VQPCD
