/*
 * Turns text recipes into sound effects. An unindented line names an effect, and the indented
 * lines after it are its layers. Reading only gathers text and binds it to MakeEffect; when that
 * runs, it parses each layer, synthesises or plays it, brings it to a common loudness and adds it
 * to one mono mix. Options are removed as they are used, so that whatever is left over can be
 * reported.
 */
#include <algorithm>
#include <array>
#include <map>

#include <fmt/core.h>

#include "baker/sound/score.h"
#include "baker/sound/sounds.h"
#include "baker/support/source_lines.h"
#include "baker/support/text.h"

namespace baker {
namespace {

constexpr double kLoudness = -17;  // Decibels of full scale.
// The window over which Level measures, short enough that a brief sound is judged by its loudest
// moment and not by its long tail.
constexpr double kMomentSeconds = 0.1;
constexpr double kDefaultAttack = 0.003;
constexpr double kDefaultTempo = 160;
/// Tones are made at a higher rate and filtered down, since square and saw waves would alias.
constexpr int kSynthRate = 4 * Wave::kRate;

// These words go to sox unchanged as its synth types. Tones take a pitch, noises do not.
constexpr std::array<std::string_view, 5> kTones = {"sine", "triangle", "square", "sawtooth", "pluck"};
constexpr std::array<std::string_view, 3> kNoises = {"whitenoise", "pinknoise", "brownnoise"};

/// One line of a recipe: `word word option=number : notes ; sox effects`.
struct Clause {
  // The effects are cut off first, so that they may contain colons and equals signs of their own,
  // and then the notes, which may contain equals signs. "square 440 0.2 gain=-3 ; reverb" gives
  // three words, the option gain of -3 and one effect word.
  explicit Clause(std::string_view text) {
    soxEffects = Words(CutOff(text, ';'));
    notes = CutOff(text, ':');
    for (const std::string& word : Words(text)) {
      std::string_view name = word;
      if (const std::string value = CutOff(name, '='); value.empty()) {
        words.push_back(word);
      } else {
        options[std::string(name)] = ToNumber(value);
      }
    }
  }

  /// Shortens `text` to what stands before `separator`, and answers what stood behind.
  static std::string CutOff(std::string_view& text, char separator) {
    const std::size_t at = text.find(separator);
    const std::string tail(at == text.npos ? "" : text.substr(at + 1));
    text = text.substr(0, at);
    return tail;
  }

  // Removes the option, so that CheckAllTaken finds only those that no step asked for. An option
  // of another kind of layer, such as tempo on a tone, is therefore an error too.
  double Take(const std::string& option, double fallback) {
    const auto taken = options.extract(option);
    return taken ? taken.mapped() : fallback;
  }

  void CheckAllTaken() const {
    if (!options.empty()) throw std::runtime_error(fmt::format("unknown option \"{}\"", options.begin()->first));
  }

  std::vector<std::string> words;
  std::map<std::string, double> options;
  std::string notes;
  std::vector<std::string> soxEffects;
};

// The length goes to sox as text and is parsed here only to be checked. A pitch of "880>220" over
// one second passes 440 halfway.
Wave Synthesise(Clause& layer, const std::string& seconds, std::string pitch) {
  if (ToNumber(seconds) <= 0) throw std::runtime_error("a layer needs a length");
  const std::string& kind = layer.words.front();
  std::vector<std::string> synth = {"synth", seconds, kind};
  std::ranges::replace(pitch, '>', '/');  // An even glide through the octaves.
  if (!pitch.empty()) synth.push_back(pitch);
  synth.insert(synth.end(), {"gain", "-6"});  // Room for the filter to overshoot.

  // The rate set here is that of the generated signal; FromSox always writes at Wave::kRate, so
  // sox filters and resamples the faster one on the way out.
  const bool aliases = kind == "square" || kind == "sawtooth";
  Wave wave = Wave::FromSox({"-r", std::to_string(aliases ? kSynthRate : Wave::kRate), "-n"}, synth);
  wave.Shape(layer.Take("attack", kDefaultAttack), layer.Take("hold", 0));
  return wave;
}

// Wraps the notes in a header of its own, so a recipe holds only the tune body. The unit is an
// eighth note, which lasts 60 / 160 / 2 = 0.1875 seconds at the default tempo. The result is mixed
// down because layers are added to a mono wave.
Wave PlayNotes(Clause& layer, const std::string& instrument) {
  const std::string voice = instrument == "drums" ? "channel 10" : fmt::format("program {}", ToNumber(instrument));
  const std::string abc = fmt::format("X:1\nM:none\nL:1/8\nQ:1/4={}\nK:C\n%%MIDI {}\n%%MIDI beat 105 105 105 1\n{}",
                                      layer.Take("tempo", kDefaultTempo), voice, layer.notes);
  return Perform(abc).wave.Mono();
}

Wave SourceOf(Clause& layer) {
  const std::vector<std::string>& words = layer.words;
  if (words.size() == 3 && std::ranges::count(kTones, words[0])) return Synthesise(layer, words[2], words[1]);
  if (words.size() == 2 && std::ranges::count(kNoises, words[0])) return Synthesise(layer, words[1], "");
  if (words.size() == 2 && words[0] == "notes") return PlayNotes(layer, words[1]);
  throw std::runtime_error("expected a tone with its pitch and length, a noise with its length, or notes");
}

void AddLayer(Clause layer, Wave& mix) {
  Wave wave = SourceOf(layer).Processed(layer.soxEffects);
  // Every layer starts out equally loud, so that its gain alone says how it stands to the others.
  wave.Level(kLoudness, kMomentSeconds);
  const double at = layer.Take("at", 0);
  const double gain = layer.Take("gain", 0);
  const double times = layer.Take("times", 1);
  const double every = layer.Take("every", 0);
  // Has to follow every Take, those inside SourceOf included, or valid options would be refused.
  layer.CheckAllTaken();
  // With at=0.1, every=0.2 and times=3 the copies start at 0.1, 0.3 and 0.5 seconds. Without
  // `every` they all fall on the same moment and add up.
  for (int round = 0; round < times; ++round) mix.Mix(wave, at + round * every, gain);
}

Wave MakeEffect(const std::string& heading, const std::vector<SourceLine>& layers) {
  Clause whole(heading);
  if (!whole.words.empty()) throw std::runtime_error("layers go on indented lines of their own");
  const double gain = whole.Take("gain", 0);
  whole.CheckAllTaken();

  Wave mix(1);
  for (const SourceLine& layer : layers) Blaming(layer.place, [&] { AddLayer(Clause(layer.text), mix); });
  mix = mix.Processed(whole.soxEffects);
  // Silence at the start stays, as it may come from the `at` of the first layer.
  mix.TrimSilence(/*atStartToo=*/false);
  mix.Level(kLoudness, kMomentSeconds);
  // Comes after Level, which would otherwise undo it.
  mix.Amplify(gain);
  return mix;
}

Sound ReadEffect(const SourceLine& first, const std::vector<SourceLine>& layers) {
  const auto [name, heading] = SplitEntry(first.text);
  CheckAssetName(name);
  std::string recipe = "effect " + heading;
  for (const SourceLine& layer : layers) recipe += "\n" + layer.text;
  // The bound copies of heading and layers let the sound be made after the source lines are gone.
  // The recipe repeats the same text, so that an edit to any layer changes the cache key.
  return {name, first.place, recipe, std::bind(MakeEffect, heading, layers)};
}

}  // namespace

std::vector<Sound> ReadEffects(const fs::path& source) {
  const std::vector<SourceLine> lines = ReadSourceLines(source);
  std::vector<Sound> sounds;
  for (auto first = lines.begin(); first != lines.end();) {
    // The search begins behind `first`, so each round consumes at least one line.
    const auto end = std::find_if_not(first + 1, lines.end(), std::mem_fn(&SourceLine::isIndented));
    sounds.push_back(Blaming(first->place, [&] { return ReadEffect(*first, {first + 1, end}); }));
    first = end;
  }
  return sounds;
}

}  // namespace baker
