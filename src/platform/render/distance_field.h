// Turns the picture of a shape into the distance of each pixel from the shape's edge.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

/// `coverage` holds rows of `width` pixels, 255 inside the shape. Distances are in pixels, negative inside.
std::vector<float> SignedDistances(std::span<const std::uint8_t> coverage, int width);
