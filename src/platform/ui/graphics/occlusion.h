// What graphics that declare themselves opaque hide of the pictures drawn before them, which need not be drawn there.
#pragma once

#include <cstddef>
#include <span>

#include "platform/render/mesh.h"

/// Where a graphic hides all that is behind it, in the target's pixels, and its place in the order.
struct Occluder {
  std::size_t order;
  Rect pixels;
};

/// A picture made of upright quads and drawn `order`th, less what the occluders drawn after it hide: `cut`, or the
/// mesh itself where nothing was worth cutting away. `occluders` are in the order drawn; `reach`, in pixels, holds
/// the part of the target where the mesh may lie, and spares looking at it when no occluder is there.
const Mesh& Uncovered(const Mesh& mesh, const Affine& toPixels, const Rect& reach, std::size_t order,
                      std::span<const Occluder> occluders, Mesh& cut);
