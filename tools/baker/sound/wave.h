// Sound in memory: mixing, shaping and levelling here, and all other processing by way of sox.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace baker {

class Wave {
 public:
  static constexpr int kRate = 44100;

  explicit Wave(int channels) : channels_(channels) {}
  /// From interleaved 32-bit floats at kRate.
  static Wave FromRaw(std::string_view bytes, int channels);
  /// What sox makes of `input` (a file, or "-n" for none, after its options) with `effects`, in one channel.
  static Wave FromSox(const std::vector<std::string>& input, const std::vector<std::string>& effects);

  /// Runs one channel through sox `effects`, leaving them room to grow louder and to ring on.
  Wave Processed(const std::vector<std::string>& effects) const;
  Wave Mono() const;
  std::string ToOgg() const;

  void Mix(const Wave& other, double atSeconds, double decibels);
  /// Rises for `attack` seconds, stays for `hold`, and dies away over the rest.
  void Shape(double attack, double hold);
  /// Cuts off the silence at the end, and at the start too if asked.
  void TrimSilence(bool atStartToo);
  /// Cuts the sound to `seconds` and mixes what rang on past that into its start.
  void WrapRound(double seconds);
  /// Brings the mean power of the loudest `windowSeconds` to `decibels` of full scale, or as near as its peaks allow.
  void Level(double decibels, double windowSeconds);
  void Amplify(double decibels);

 private:
  std::size_t SamplesIn(double seconds) const;
  float Peak() const;
  void Scale(double factor);
  /// Writes the samples to `file`, and answers the sox arguments that read them.
  std::vector<std::string> AsSoxInput(const std::string& file) const;

  int channels_;
  std::vector<float> samples_;
};

}  // namespace baker
