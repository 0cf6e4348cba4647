/*
 * Renders ABC text in two steps, abc2midi to a MIDI file and fluidsynth from that to stereo
 * samples. The written length is computed from the MIDI file, since the samples also hold the
 * notes ringing out.
 */
#include "baker/sound/score.h"

#include <cstdio>

#include "baker/sound/midi.h"
#include "baker/support/io.h"
#include "baker/support/process.h"
#include "baker/support/text.h"
#include "platform/device/temporary_folder.h"

namespace baker {
namespace {

constexpr char kSoundFont[] = "/usr/share/sounds/sf2/TimGM6mb.sf2";

/// abc2midi reports success whatever it finds, in lines such as "Error in line-char 5-3 : text".
void CheckReport(const std::string& report) {
  for (const std::string& line : Words(report, "\n")) {
    if (!line.starts_with("Error") && !line.starts_with("Warning")) continue;
    int number = 0;
    std::sscanf(line.c_str(), "%*s in line-char %d", &number);
    throw ScoreError(number, std::string(Trim(line.substr(line.find(':') + 1))));
  }
}

}  // namespace

Performance Perform(const std::string& abc) {
  const TemporaryFolder scratch;
  const fs::path score = scratch.Path() / "score.abc";
  const fs::path midi = scratch.Path() / "score.mid";
  const fs::path raw = scratch.Path() / "score.raw";
  WriteFile(score, abc + "\n");
  CheckReport(RunProgram({"abc2midi", score, "-o", midi}));
  if (!fs::exists(midi)) throw ScoreError(1, "there is no tune; one begins with an X: line");

  // The rate, the float format and the two channels have to match what FromRaw assumes, as raw
  // output has no header.
  RunProgram({"fluidsynth", "-niq", "-f", "/dev/null", "-r", std::to_string(Wave::kRate), "-T", "raw", "-O", "float",
              "-F", raw, kSoundFont, midi});
  return {Wave::FromRaw(ReadFile(raw), 2), MidiSeconds(ReadFile(midi))};
}

}  // namespace baker
