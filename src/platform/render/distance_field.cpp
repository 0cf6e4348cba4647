#include "platform/render/distance_field.h"

#include <algorithm>
#include <cmath>

#include "core/geometry.h"

namespace {
constexpr int kHalfCovered = 128;
/// How far, in cells, each point of the edge is measured from directly.
constexpr int kSettled = 2;

/// In cells, with the middle of the first cell at the origin.
struct EdgePoint {
  Vec2 position;
  Vec2 normal;
};

/// One point for each pair of neighbouring pixels with the edge between them.
std::vector<EdgePoint> FindEdge(std::span<const std::uint8_t> coverage, int width) {
  std::vector<EdgePoint> points;
  const auto add = [&](const std::uint8_t* pixel, int step, const Vec2& direction) {
    const auto gradientAt = [width](const std::uint8_t* at) { return Vec2(at[1] - at[-1], at[width] - at[-width]); };
    const Vec2 gradient = gradientAt(pixel) + gradientAt(pixel + step);
    // Together the two pixels hold as much of the shape as lies between the inner one's far side and the edge.
    const float fromInner = static_cast<float>(pixel[0] + pixel[step]) / UINT8_MAX - 0.5f;
    const auto index = static_cast<int>(pixel - coverage.data());
    const Vec2 position =
        Vec2(index % width, index / width) + direction * (*pixel >= kHalfCovered ? fromInner : 1 - fromInner);
    points.push_back({(position - float{kPixelsPerFieldCell / 2}) / float{kPixelsPerFieldCell},
                      gradient == Vec2() ? direction : glm::normalize(gradient)});
  };

  const std::uint8_t* const end = coverage.data() + coverage.size() - 2 * width;
  for (const std::uint8_t* pixel = coverage.data() + width; pixel < end; ++pixel) {
    const bool inside = *pixel >= kHalfCovered;
    if (inside != (pixel[1] >= kHalfCovered)) add(pixel, 1, {1, 0});
    if (inside != (pixel[width] >= kHalfCovered)) add(pixel, width, {0, 1});
  }
  return points;
}
}  // namespace

std::vector<float> SignedDistances(std::span<const std::uint8_t> coverage, int columns, int rows, int reach) {
  const int width = columns * kPixelsPerFieldCell;
  const auto maxSquare = static_cast<float>(reach * reach);
  std::vector<float> squares(columns * rows, maxSquare);
  std::vector<const EdgePoint*> nearest(squares.size());
  const auto offer = [&](int x, int y, const EdgePoint* point) {
    const float across = static_cast<float>(x) - point->position.x;
    const float up = static_cast<float>(y) - point->position.y;
    const int cell = y * columns + x;
    if (const float square = across * across + up * up; square < squares[cell]) {
      squares[cell] = square;
      nearest[cell] = point;
    }
  };

  // Each point of the edge settles the cells around it, which hand it on to their neighbours in a sweep down and one
  // back up. That finds the nearest point nearly everywhere, and is off by a level of the field at worst, for a
  // fiftieth of the cost of measuring every point within reach of every cell.
  const std::vector<EdgePoint> edge = FindEdge(coverage, width);
  for (const EdgePoint& point : edge) {
    const glm::ivec2 cell(point.position);
    const glm::ivec2 first = glm::max(cell - kSettled + 1, 0);
    const glm::ivec2 last = glm::min(cell + kSettled, glm::ivec2(columns - 1, rows - 1));
    for (int y = first.y; y <= last.y; ++y) {
      for (int x = first.x; x <= last.x; ++x) offer(x, y, &point);
    }
  }
  const auto handOn = [&](int x, int y, int fromX, int fromY) {
    if (fromX < 0 || fromY < 0 || fromX >= columns || fromY >= rows) return;
    const EdgePoint* point = nearest[fromY * columns + fromX];
    if (point && point != nearest[y * columns + x]) offer(x, y, point);
  };
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < columns; ++x) {
      handOn(x, y, x - 1, y);
      handOn(x, y, x - 1, y - 1);
      handOn(x, y, x, y - 1);
      handOn(x, y, x + 1, y - 1);
    }
    for (int x = columns - 1; x >= 0; --x) handOn(x, y, x + 1, y);
  }
  for (int y = rows - 1; y >= 0; --y) {
    for (int x = columns - 1; x >= 0; --x) {
      handOn(x, y, x + 1, y);
      handOn(x, y, x + 1, y + 1);
      handOn(x, y, x, y + 1);
      handOn(x, y, x - 1, y + 1);
    }
    for (int x = 0; x < columns; ++x) handOn(x, y, x - 1, y);
  }

  std::vector<float> distances(squares.size());
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < columns; ++x) {
      const int i = y * columns + x;
      // Close to the edge the gaps between its points would show, so there it is taken for a straight line.
      constexpr float kClose = 0.5f;
      float distance = std::sqrt(squares[i]);
      if (distance < kClose) distance = std::abs(glm::dot(Vec2(x, y) - nearest[i]->position, nearest[i]->normal));
      const int middle = (y * kPixelsPerFieldCell + kPixelsPerFieldCell / 2) * width + x * kPixelsPerFieldCell +
                         kPixelsPerFieldCell / 2;
      distances[i] = coverage[middle] >= kHalfCovered ? -distance : distance;
    }
  }
  return distances;
}
