// Turns the picture of a shape into a coarser grid of distances from the shape's edge.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

/// How many pixels of the picture lie along one cell of the grid. Odd, so that a cell has a middle pixel.
inline constexpr int kPixelsPerFieldCell = 3;

/// `coverage` holds `columns` by `rows` cells of pixels, 255 inside the shape, with an empty border. The distances are
/// in cells, negative inside, and no larger than `reach`.
std::vector<float> SignedDistances(std::span<const std::uint8_t> coverage, int columns, int rows, int reach);
