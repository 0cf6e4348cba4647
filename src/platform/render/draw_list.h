// A frame's triangles, clipped and gathered into as few batches as their overlaps allow. It needs no GL context.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/render/material.h"
#include "platform/render/mesh.h"

enum class Blend {
  Normal,
  /// Adds its light to what is behind.
  Additive,
  /// A promise that every pixel hides what is behind, which saves reading it.
  Opaque,
};

/// How a mesh is coloured. What it points at must last until the list has been drawn.
struct Paint {
  const Shader* shader = &shaders::kSolid;
  const Texture* texture = nullptr;
  /// Values for the shader's settings.
  const Material* material = nullptr;
  Blend blend = Blend::Normal;

  /// Materials count as the same when their values are, so that copies of one effect are drawn together.
  bool operator==(const Paint& other) const {
    return shader == other.shader && texture == other.texture && blend == other.blend &&
           (material == other.material || (material && other.material && *material == *other.material));
  }
};

class DrawList {
 public:
  /// As the GPU reads it: in the target's pixels, with premultiplied alpha.
  struct PackedVertex {
    Vec2 position;
    Vec2 uv;
    Pixel color;
    glm::vec4 detail;
    Pixel detailColor;
  };

  /// One draw call.
  struct Batch {
    Paint paint;
    /// Which of the texture's halved copies is sampled: 0 for the texture itself, more where it is shown far below its
    /// size, which would otherwise sparkle.
    int level = 0;
    std::vector<std::uint32_t> indices;
  };

  /// How many halved copies a texture may have. With more, neighbours in an atlas would bleed into each other.
  static constexpr int kReducedLevels = 2;

  /// Empties the list, keeping its memory.
  void Reset(PixelSize targetSize);
  /// Puts a mesh over all that were added before. `clip` is in the target's pixels.
  void Add(const Mesh& mesh, const Affine& toPixels, Paint paint, float alpha, const Rect& clip);

  PixelSize TargetSize() const { return targetSize_; }
  std::span<const PackedVertex> Vertices() const { return vertices_; }
  std::span<const Batch> Batches() const { return std::span(batches_).first(batchCount_); }

 private:
  /// Where an earlier mesh lies, and which batch draws it.
  struct Footprint {
    Rect bounds;
    std::size_t batch;
  };

  /// The earliest batch of that paint which is drawn after everything under `bounds`; a new one when there is none.
  /// A batch that samples the next finer copy will do: the mesh is then a little sharper than it need be, which
  /// costs nothing, where another draw call would.
  Batch& PlaceInBatch(const Paint& paint, int level, const Rect& bounds);
  void ForEachTile(const Rect& bounds, const auto& visit);
  void AddClipped(const Mesh& mesh, const Rect& clip, Blend blend, float alpha, Batch& batch);

  PixelSize targetSize_;
  std::vector<PackedVertex> vertices_;
  std::vector<Batch> batches_;
  std::size_t batchCount_ = 0;
  /// The target cut into a grid, so that a mesh is compared with its neighbours only.
  std::vector<std::vector<Footprint>> tiles_;
  /// The positions, in pixels, of the mesh being added.
  std::vector<Vec2> positions_;
};
