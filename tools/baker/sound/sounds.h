// The three kinds of sound source, and their baking into Ogg files of even loudness.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "baker/job.h"
#include "baker/sound/wave.h"
#include "baker/support/bake_error.h"
#include "baker/support/cache.h"

namespace baker {

struct Sound {
  /// Relative to the source's folder.
  std::string name;
  SourcePlace place;
  /// Spells out all that `make` depends on.
  std::string recipe;
  std::function<Wave()> make;
};

/// Each entry of a word list, under "Male/" and "Female/".
std::vector<Sound> ReadVoices(const fs::path& source);
std::vector<Sound> ReadEffects(const fs::path& source);
/// A tune that loops without a seam.
Sound ReadMusic(const fs::path& source);

/// `folder` is where the files go within the output folder.
BakedFiles BakeSounds(const std::vector<Sound>& sounds, const fs::path& folder, Cache& cache);

}  // namespace baker
