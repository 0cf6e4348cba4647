/*
 * Holds sound as interleaved floats and passes it to sox through raw files in scratch folders.
 * Samples may exceed full scale while sounds are mixed; Level and Amplify bring the peaks below
 * the ceiling before encoding. Positions and lengths are counted in samples over all channels, by
 * way of SamplesIn, so that cuts fall between whole frames.
 */
#include "baker/sound/wave.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "baker/support/io.h"
#include "baker/support/process.h"
#include "platform/device/temporary_folder.h"

namespace baker {
namespace {

using Arguments = std::vector<std::string>;

// In decibels.
constexpr double kCeiling = -1.5;  // Encoding overshoots a little.
// About 0.003 of the peak.
constexpr double kSilenceBelowPeak = -50;
constexpr double kDecayDepth = -40;
// A factor of nearly 4.
constexpr double kEffectsHeadroom = 12;

constexpr double kRingOnSeconds = 3;
constexpr double kEndFadeSeconds = 0.005;
constexpr char kOggQuality[] = "4";

double Factor(double decibels) { return std::pow(10, decibels / 20); }

// Raw files have no header, so sox has to be told the format on reading and writing alike.
Arguments RawFile(const std::string& file, int channels) {
  return {"-t", "f32", "-r", std::to_string(Wave::kRate), "-c", std::to_string(channels), file};
}

// The order of the parts matters to sox: input, output, then effects, each file preceded by its
// own options.
void RunSox(std::initializer_list<Arguments> parts) {
  Arguments command = {"sox", "-R", "-V1"};  // The same noise every time, and no chatter.
  for (const Arguments& part : parts) command.insert(command.end(), part.begin(), part.end());
  RunProgram(std::move(command));
}

}  // namespace

Wave Wave::FromRaw(std::string_view bytes, int channels) {
  Wave wave(channels);
  // Leftover bytes that do not fill a float are dropped.
  wave.samples_.resize(bytes.size() / sizeof(float));
  std::memcpy(wave.samples_.data(), bytes.data(), wave.samples_.size() * sizeof(float));
  return wave;
}

Wave Wave::FromSox(const Arguments& input, const Arguments& effects) {
  const TemporaryFolder scratch;
  const fs::path file = scratch.Path() / "out.raw";
  RunSox({input, RawFile(file, 1), effects});
  return FromRaw(ReadFile(file), 1);
}

Wave Wave::Processed(const Arguments& effects) const {
  if (effects.empty()) return *this;
  // A peak of 2 gives a headroom of about 8, so sox sees a peak of 0.25. Peaks below 1 count as 1,
  // so a quiet sound is not raised. Effects that depend on level therefore work on a signal at
  // least 12 decibels down.
  const double headroom = Factor(kEffectsHeadroom) * std::max(1.f, Peak());
  Wave input = *this;
  input.Scale(1 / headroom);
  // Silence for echoes to ring into. What is left of it stays in the result until TrimSilence.
  input.samples_.resize(samples_.size() + SamplesIn(kRingOnSeconds));
  const TemporaryFolder scratch;
  Wave output = FromSox(input.AsSoxInput(scratch.Path() / "in.raw"), effects);
  output.Scale(headroom);
  return output;
}

Wave Wave::Mono() const {
  Wave mono(1);
  mono.samples_.resize(samples_.size() / channels_);
  // The sum is then divided by the number of channels, so 0.2 and 0.4 give 0.3.
  for (std::size_t index = 0; index < samples_.size(); ++index) mono.samples_[index / channels_] += samples_[index];
  mono.Scale(1.0 / channels_);
  return mono;
}

std::string Wave::ToOgg() const {
  const TemporaryFolder scratch;
  const fs::path file = scratch.Path() / "out.ogg";
  RunSox({AsSoxInput(scratch.Path() / "in.raw"), {"-C", kOggQuality, "--comment", "", file}});
  return ReadFile(file);
}

// Both waves need the same number of channels. The sum grows to hold the end of `other` and is not
// limited here.
void Wave::Mix(const Wave& other, double atSeconds, double decibels) {
  const std::size_t start = SamplesIn(atSeconds);
  const double factor = Factor(decibels);
  samples_.resize(std::max(samples_.size(), start + other.samples_.size()));
  for (std::size_t index = 0; index < other.samples_.size(); ++index) {
    samples_[start + index] += static_cast<float>(other.samples_[index] * factor);
  }
}

void Wave::Shape(double attack, double hold) {
  const std::size_t risen = SamplesIn(attack);
  const std::size_t decayStart = risen + SamplesIn(hold);
  const double floor = Factor(kDecayDepth);
  for (std::size_t index = 0; index < samples_.size(); ++index) {
    if (index < risen) samples_[index] *= static_cast<float>(index) / static_cast<float>(risen);
    if (index < decayStart) continue;
    const double progress = static_cast<double>(index - decayStart) / static_cast<double>(samples_.size() - decayStart);
    // Subtracting the floor makes the decay end at zero instead of at 1 percent. Halfway through,
    // the factor is (0.1 - 0.01) / 0.99, about 0.09. If attack and hold fill the whole sound,
    // there is no decay.
    samples_[index] *= static_cast<float>((Factor(kDecayDepth * progress) - floor) / (1 - floor));
  }
}

void Wave::TrimSilence(bool atStartToo) {
  const auto isAudible = [limit = Peak() * Factor(kSilenceBelowPeak)](float sample) {
    return std::abs(sample) > limit;
  };
  // The limit is relative to the peak, so the level of the sound does not matter. A wave of
  // nothing but zeros ends up empty.
  samples_.erase(std::find_if(samples_.rbegin(), samples_.rend(), isAudible).base(), samples_.end());
  if (atStartToo) samples_.erase(samples_.begin(), std::ranges::find_if(samples_, isAudible));
  // A sound that stops short would click.
  const std::size_t fade = std::min(SamplesIn(kEndFadeSeconds), samples_.size());
  for (std::size_t index = 0; index < fade; ++index) {
    samples_.rbegin()[index] *= static_cast<float>(index) / static_cast<float>(fade);
  }
}

void Wave::WrapRound(double seconds) {
  const std::size_t length = SamplesIn(seconds);
  if (length == 0) throw std::runtime_error("the tune is empty");
  // A tune of 10 seconds that rings until 12 has its last two added to its first two. `length` is
  // a multiple of the channels, so left stays left. A tail longer than the tune wraps more than
  // once.
  for (std::size_t index = length; index < samples_.size(); ++index) samples_[index % length] += samples_[index];
  samples_.resize(length);
}

void Wave::Level(double decibels, double windowSeconds) {
  const std::size_t window = SamplesIn(windowSeconds);
  double energy = 0;
  double greatestEnergy = 0;
  for (std::size_t index = 0; index < samples_.size(); ++index) {
    // A running sum over the window: each sample enters, and the one that falls out behind is
    // subtracted.
    energy += std::pow(samples_[index], 2) - (index < window ? 0 : std::pow(samples_[index - window], 2));
    greatestEnergy = std::max(greatestEnergy, energy);
  }
  if (greatestEnergy == 0) throw std::runtime_error("the sound is silent");
  // Divides by the full window even if the sound is shorter, so a very short sound counts as
  // quieter.
  const double loudness = std::sqrt(greatestEnergy / static_cast<double>(window));
  // The smaller factor wins. At a loudness of 0.1 and a peak of 0.8, a target of -17 asks for
  // 1.41, but the ceiling allows 1.05.
  Scale(std::min(Factor(decibels) / loudness, Factor(kCeiling) / Peak()));
}

// A cut applies in full, but a boost stops at the ceiling, so it does nothing for a sound that
// Level has already brought there.
void Wave::Amplify(double decibels) { Scale(std::min(Factor(decibels), Factor(kCeiling) / Peak())); }

std::size_t Wave::SamplesIn(double seconds) const {
  if (seconds < 0) throw std::runtime_error("a time cannot be negative");
  // Rounds to whole frames before multiplying, so that the channels stay aligned.
  return std::lround(seconds * kRate) * channels_;
}

float Wave::Peak() const {
  float peak = 0;
  for (const float sample : samples_) peak = std::max(peak, std::abs(sample));
  return peak;
}

void Wave::Scale(double factor) {
  for (float& sample : samples_) sample *= static_cast<float>(factor);
}

// The caller's scratch folder has to outlast the sox run that reads `file`.
Arguments Wave::AsSoxInput(const std::string& file) const {
  WriteFile(file, {reinterpret_cast<const char*>(samples_.data()), samples_.size() * sizeof(float)});
  return RawFile(file, channels_);
}

}  // namespace baker
