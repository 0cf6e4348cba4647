/*
 * Turns a word list into spoken sounds, one for each name and speaker. Reading a list only expands
 * names and fills in the text; flite and sox run later, when Speak is called through the bound
 * `make`.
 */
#include <fmt/core.h>

#include "baker/sound/sounds.h"
#include "baker/support/process.h"
#include "baker/support/source_lines.h"
#include "baker/support/substitution.h"
#include "baker/support/text.h"
#include "platform/device/temporary_folder.h"

namespace baker {
namespace {

struct Speaker {
  // Becomes the first part of the sound's name, while `voice` is what flite is asked for.
  const char* folder;
  const char* voice;
};

constexpr Speaker kSpeakers[] = {{"Male", "rms"}, {"Female", "slt"}};

/// Takes out rumble, lifts the consonants evens out the syllables, and limits the spikes that would keep a word
/// from being brought to full loudness.
constexpr std::string_view kPolish =
    "gain -9 rate 44100 highpass 90 equalizer 3200 1q 4 compand 0.005,0.08 6:-70,-70,-35,-26,0,-12 0 -90 0.005 "
    "norm -1 compand 0,0.005 1:-70,-70,-10,-10,0,-10 0 -90 0.001";
// Higher than the targets for effects and music.
constexpr double kLoudness = -13;  // Decibels of full scale.
constexpr double kSyllableSeconds = 0.2;

Wave Speak(const std::string& voice, const std::string& text) {
  const TemporaryFolder scratch;
  const fs::path file = scratch.Path() / "speech.wav";
  RunProgram({"flite", "-voice", voice, "-t", text, "-o", file});
  // Goes straight to FromSox, without the headroom and the added tail of Processed; kPolish lowers
  // the level itself at the outset.
  Wave wave = Wave::FromSox({file}, Words(kPolish));
  wave.TrimSilence(/*atStartToo=*/true);
  wave.Level(kLoudness, kSyllableSeconds);
  return wave;
}

}  // namespace

std::vector<Sound> ReadVoices(const fs::path& source) {
  std::vector<Sound> sounds;
  for (const SourceLine& line : ReadSourceLines(source)) {
    Blaming(line.place, [&] {
      const auto [names, words] = SplitEntry(line.text);
      for (const std::string& name : ExpandRanges(names)) {
        CheckAssetName(name);
        const std::string text = Substitute(words, {{"name", name}});
        // A line with three names thus gives six sounds. The recipe holds voice, polish and text
        // but not the name, so names with equal text share a cache key.
        for (const auto& [folder, voice] : kSpeakers) {
          sounds.push_back({fmt::format("{}/{}", folder, name), line.place,
                            fmt::format("voice {} {} {}", voice, kPolish, text), std::bind(Speak, voice, text)});
        }
      }
    });
  }
  return sounds;
}

}  // namespace baker
