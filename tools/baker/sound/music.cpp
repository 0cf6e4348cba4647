#include "baker/sound/score.h"
#include "baker/sound/sounds.h"
#include "baker/support/io.h"

namespace baker {
namespace {
/// In decibels of full scale, over the whole tune: well below the caller, who must be heard over it.
constexpr double kLoudness = -25;
}  // namespace

Sound ReadMusic(const fs::path& source) {
  const std::string abc = ReadFile(source);
  const auto make = [source, abc] {
    try {
      auto [wave, seconds] = Perform(abc);
      wave.WrapRound(seconds);
      wave.Level(kLoudness, seconds);
      return wave;
    } catch (const ScoreError& error) {
      throw BakeError({source, error.line}, error.what());
    }
  };
  return {source.stem(), {source}, "music " + abc, make};
}

}  // namespace baker
