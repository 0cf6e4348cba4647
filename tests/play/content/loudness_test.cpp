// Listens to every baked sound.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "platform/assets/baked_format.h"
#include "platform/device/files.h"
#include "platform/device/folders.h"
#include "platform/device/temporary_folder.h"

namespace fs = std::filesystem;

namespace {

// Decoding and window lengths share this rate; with another rate in only one of them, the windows
// would cover the wrong time.
constexpr int kRate = 44100;

/// Levels are in decibels of full scale, over the loudest stretch of that length.
struct Kind {
  double seconds;
  double softest;
  double loudest;
};

// A steady level of 0.2 gives 10 * log10(0.04), about -14, which lies within these bounds.
constexpr Kind kVoice{0.2, -15, -12};
/// Clicks and ticks are meant to stay well under fanfares.
constexpr Kind kEffect{0.03, -29, -11};
constexpr Kind kMusic{3, -27, -21};

// The folder is looked at first, so a file below Male or Female counts as a voice whatever its
// name.
Kind KindOf(const fs::path& file) {
  const fs::path folder = file.parent_path().filename();
  if (folder == "Male" || folder == "Female") return kVoice;
  return file.stem() == "bgm" ? kMusic : kEffect;
}

/// One channel of floats.
std::string Decode(const fs::path& file, const fs::path& scratch) {
  const std::string command =
      fmt::format("sox -V1 '{}' -t f32 -c 1 -r {} '{}'", file.string(), kRate, scratch.string());
  EXPECT_EQ(std::system(command.c_str()), 0) << file;
  return Files::Read(scratch).value_or("");
}

// Slides a window over the samples, adding the square that enters and taking off the one that
// leaves, and keeps the greatest sum. A voice window is 0.2 * 44100 = 8820 samples.
double Loudness(const std::string& decoded, double seconds) {
  std::vector<float> samples(decoded.size() / sizeof(float));
  std::memcpy(samples.data(), decoded.data(), samples.size() * sizeof(float));
  const auto window = static_cast<std::size_t>(seconds * kRate);
  double energy = 0;
  double greatest = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    energy += samples[i] * samples[i] - (i < window ? 0 : samples[i - window] * samples[i - window]);
    greatest = std::max(greatest, energy);
  }
  // A sound shorter than the window is still divided by the whole window, so it measures quieter.
  // Silence gives minus infinity, which fails the lower bound.
  return 10 * std::log10(greatest / static_cast<double>(window));
}

TEST(Sounds, AreAudibleOfEvenLoudnessAndAllDifferent) {
  const TemporaryFolder scratch;
  std::map<std::size_t, fs::path> heard;
  for (const fs::path& file : fs::recursive_directory_iterator(Folders::Shipped())) {
    if (file.extension() != BakedFormat::kSoundExtension) continue;
    const std::string decoded = Decode(file, scratch.Path() / "decoded.raw");
    const Kind kind = KindOf(file);
    const double loudness = Loudness(decoded, kind.seconds);
    EXPECT_GT(loudness, kind.softest) << file;
    EXPECT_LT(loudness, kind.loudest) << file;

    // The hash covers the decoded samples, so copies under other names are found.
    const auto [first, isNew] = heard.emplace(std::hash<std::string>()(decoded), file);
    EXPECT_TRUE(isNew) << file << " is the same as " << first->second;
  }
  EXPECT_FALSE(heard.empty());
}

}  // namespace
