#include "platform/render/distance_field.h"

#include <cmath>
#include <functional>

#include <gtest/gtest.h>

namespace {

constexpr int kCells = 40;
constexpr int kReach = 10;
constexpr float kCentre = kCells * kPixelsPerFieldCell / 2.f;

/// Signed distances in pixels from the edge of a shape around the middle, negative inside.
using Shape = std::function<float(float fromCentre)>;

TEST(DistanceFieldTest, EachCellIsAsFarFromTheEdgeAsItsMiddle) {
  constexpr float kRadius = 36;
  const std::pair<const char*, Shape> shapes[] = {
      {"disc", [](float r) { return r - kRadius; }},
      // Inside the hole, the nearest edge lies across the middle as often as not.
      {"ring", [](float r) { return std::abs(r - kRadius) - 9; }},
  };
  for (const auto& [name, shape] : shapes) {
    SCOPED_TRACE(name);
    constexpr int kSide = kCells * kPixelsPerFieldCell;
    std::vector<std::uint8_t> coverage(kSide * kSide);
    const auto fromCentre = [](float x, float y) { return std::hypot(x - kCentre, y - kCentre); };
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) coverage[y * kSide + x] = shape(fromCentre(x + 0.5f, y + 0.5f)) < 0 ? 255 : 0;
    }

    const std::vector<float> distances = SignedDistances(coverage, kCells, kCells, kReach);
    ASSERT_EQ(distances.size(), kCells * kCells);
    for (int y = 0; y < kCells; ++y) {
      for (int x = 0; x < kCells; ++x) {
        const float middle = (static_cast<float>(kPixelsPerFieldCell / 2) + 0.5f);
        const float expected =
            shape(fromCentre(x * kPixelsPerFieldCell + middle, y * kPixelsPerFieldCell + middle)) / kPixelsPerFieldCell;
        // The edge of pixels that are either in or out is a staircase, half a pixel from the true one.
        ASSERT_NEAR(distances[y * kCells + x], std::clamp<float>(expected, -kReach, kReach), 0.25f)
            << "at " << x << "," << y;
      }
    }
  }
}

}  // namespace
