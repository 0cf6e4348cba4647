#include "platform/render/distance_field.h"

#include <cmath>

namespace {
constexpr float kFar = 1e10f;

/// Replaces each value of a line by the least of (another's value + the square of the distance to it), by building the
/// lower envelope of those parabolas (Felzenszwalb and Huttenlocher). Done along both axes, that gives exact squared
/// distances in linear time.
class EnvelopePass {
 public:
  void Run(float* line, int count, int stride) {
    parabolas_.resize(count);
    Parabola* const first = parabolas_.data();
    Parabola* end = first;
    for (int i = 0; i < count; ++i) {
      Parabola next{static_cast<float>(i), line[i * stride], -kFar};
      if (next.height >= kFar) continue;
      for (; end != first; --end) {
        const Parabola& last = end[-1];
        next.from = ((next.height - last.height) / (next.at - last.at) + next.at + last.at) / 2;
        if (next.from > last.from) break;
      }
      *end++ = next;
    }
    if (end == first) return;

    const Parabola* lowest = first;
    for (int i = 0; i < count; ++i) {
      const auto at = static_cast<float>(i);
      while (lowest + 1 != end && lowest[1].from < at) ++lowest;
      line[i * stride] = lowest->height + (at - lowest->at) * (at - lowest->at);
    }
  }

 private:
  struct Parabola {
    float at;
    float height;
    /// Where it becomes the lowest.
    float from;
  };

  std::vector<Parabola> parabolas_;
};

/// The squared distance of each pixel from the shape, or with `invert` from what is around it.
std::vector<float> SquaredDistances(std::span<const std::uint8_t> coverage, int width, bool invert) {
  std::vector<float> squares(coverage.size());
  float* square = squares.data();
  for (const std::uint8_t byte : coverage) {
    // The edge runs through a partly covered pixel, at its centre when half is covered.
    const float covered = static_cast<float>(invert ? UINT8_MAX - byte : byte) / UINT8_MAX;
    *square++ = covered == 0 ? kFar : covered < 0.5f ? (0.5f - covered) * (0.5f - covered) : 0;
  }

  const int height = static_cast<int>(coverage.size()) / width;
  EnvelopePass pass;
  for (int x = 0; x < width; ++x) pass.Run(&squares[x], height, width);
  for (int y = 0; y < height; ++y) pass.Run(&squares[y * width], width, 1);
  return squares;
}
}  // namespace

std::vector<float> SignedDistances(std::span<const std::uint8_t> coverage, int width) {
  std::vector<float> distances = SquaredDistances(coverage, width, /*invert=*/false);
  const std::vector<float> inward = SquaredDistances(coverage, width, /*invert=*/true);
  const float* inside = inward.data();
  for (float& distance : distances) distance = std::sqrt(distance) - std::sqrt(*inside++);
  return distances;
}
