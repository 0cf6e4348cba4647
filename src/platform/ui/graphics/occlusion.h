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

/// A picture that is one upright quad, drawn `order`th, less what the occluders drawn after it hide: `cut`, or the
/// mesh itself where too little would be saved to be worth the extra triangles.
const Mesh& Uncovered(const Mesh& mesh, const Affine& toPixels, std::size_t order, std::span<const Occluder> occluders,
                      Mesh& cut);
