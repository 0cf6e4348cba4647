// The length of a standard MIDI file.
#pragma once

#include <string_view>

namespace baker {

/// To the end of the longest track, closing rests included, taken to the nearest sixteenth note.
double MidiSeconds(std::string_view file);

}  // namespace baker
