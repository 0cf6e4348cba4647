#include "baker/sound/sounds.h"

#include <fmt/core.h>

#include "baker/support/parallel.h"
#include "platform/assets/baked_format.h"

namespace baker {
namespace {
/// Raise it after changing how any sound is made, so that cached ones are not used.
constexpr int kRevision = 1;
}  // namespace

BakedFiles BakeSounds(const std::vector<Sound>& sounds, const fs::path& folder, Cache& cache) {
  BakedFiles files;
  std::vector<std::string*> results;
  for (const Sound& sound : sounds) {
    const auto [file, isNew] = files.try_emplace((folder / sound.name).concat(BakedFormat::kSoundExtension));
    if (!isNew) throw BakeError(sound.place, fmt::format("sound \"{}\" is already defined", sound.name));
    results.push_back(&file->second);
  }
  ParallelFor(sounds.size(), [&](std::size_t index) {
    const Sound& sound = sounds[index];
    *results[index] = cache.Get(fmt::format("sound {} {}", kRevision, sound.recipe),
                                [&] { return Blaming(sound.place, [&] { return sound.make().ToOgg(); }); });
  });
  return files;
}

}  // namespace baker
