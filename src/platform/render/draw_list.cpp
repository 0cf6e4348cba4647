#include "platform/render/draw_list.h"

#include <algorithm>
#include <cmath>

#include "platform/render/clipping.h"

namespace {
constexpr int kTileColumns = 24;
constexpr int kTileRows = 14;
/// Beyond this many texels across a pixel, plain filtering skips enough of them to show.
constexpr float kMostTexelsPerPixel = 2.4f;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// The halved copy to sample, judged by the first triangle. Choosing it once for the mesh, rather than for each pixel
/// as the GPU would, makes a reduced copy as cheap to draw as the texture itself.
int ReducedLevel(const Mesh& mesh, std::span<const Vec2> positions, const Texture& texture) {
  const std::uint32_t a = mesh.indices[0], b = mesh.indices[1], c = mesh.indices[2];
  const Vec2 origin = mesh.vertices[a].uv;
  const Vec2 size = texture.Size().ToVec2();
  const float texels = std::abs(Cross(mesh.vertices[b].uv - origin, mesh.vertices[c].uv - origin)) * size.x * size.y;
  const float pixels = std::abs(Cross(positions[b] - positions[a], positions[c] - positions[a]));
  int level = 0;
  // Areas, so each level takes four times as many texels to a pixel.
  for (float most = kMostTexelsPerPixel * kMostTexelsPerPixel;
       level < DrawList::kReducedLevels && texels > pixels * most; most *= 4) {
    ++level;
  }
  return level;
}

/// Packs the vertices of one mesh. Neighbours nearly always share their colours, which are then converted once.
class VertexPacker {
 public:
  /// `fadesDetail`: the detail colour is a colour that is shown, and fades with the rest.
  VertexPacker(Blend blend, float alpha, bool fadesDetail)
      : blend_(blend), alpha_(alpha), detailAlpha_(fadesDetail ? alpha : 1) {}

  void Pack(const Vertex& vertex, Vec2 position, DrawList::PackedVertex& packed) {
    packed.position = position;
    packed.uv = vertex.uv;
    packed.color = Convert(vertex.color, alpha_, lastColor_);
    packed.detail = vertex.detail;
    packed.detailColor = Convert(vertex.detailColor, detailAlpha_, lastDetailColor_);
  }

 private:
  struct Conversion {
    Color from = kClear;
    Pixel to;
  };

  /// Light without alpha is added by the same blend function that covers, so both kinds can share a batch.
  Pixel Convert(const Color& color, float alpha, Conversion& last) const {
    if (color != last.from) {
      const float a = color.a * alpha;
      last = {color, Pixel::From({color.r * a, color.g * a, color.b * a, blend_ == Blend::Additive ? 0 : a})};
    }
    return last.to;
  }

  Blend blend_;
  float alpha_;
  float detailAlpha_;
  Conversion lastColor_;
  Conversion lastDetailColor_;
};

/// Lettering's detail colour is its outline's.
bool FadesDetail(const Paint& paint) { return paint.shader == &shaders::kLettering; }

/// Empty when a point is not finite.
Rect BoundsOf(std::span<const Vec2> points) {
  float left = INFINITY, bottom = INFINITY, right = -INFINITY, top = -INFINITY, sum = 0;
  for (const Vec2& point : points) {
    left = std::min(left, point.x);
    right = std::max(right, point.x);
    bottom = std::min(bottom, point.y);
    top = std::max(top, point.y);
    sum += point.x + point.y;
  }
  return std::isfinite(sum) ? Rect{{left, bottom}, {right, top}} : Rect{};
}

bool Overlap(const Rect& a, const Rect& b) { return !a.Intersection(b).IsEmpty(); }
}  // namespace

void DrawList::Reset(PixelSize targetSize) {
  targetSize_ = targetSize;
  vertices_.clear();
  batchCount_ = 0;
  tiles_.resize(kTileColumns * kTileRows);
  for (auto& tile : tiles_) tile.clear();
}

void DrawList::ForEachTile(const Rect& bounds, const auto& visit) {
  const Vec2 grid(kTileColumns, kTileRows);
  const Vec2 tilesPerPixel = grid / targetSize_.ToVec2();
  const glm::ivec2 first(glm::min(bounds.min * tilesPerPixel, grid - 1.f));
  const glm::ivec2 last(glm::min(bounds.max * tilesPerPixel, grid - 1.f));
  for (int row = first.y; row <= last.y; ++row) {
    for (int column = first.x; column <= last.x; ++column) visit(tiles_[row * kTileColumns + column]);
  }
}

void DrawList::Add(const Mesh& mesh, const Affine& toPixels, Paint paint, float alpha, const Rect& clip) {
  if (mesh.indices.empty()) return;

  positions_.resize(mesh.vertices.size());
  std::ranges::transform(mesh.vertices, positions_.begin(),
                         [toPixels](const Vertex& vertex) { return toPixels.Apply(vertex.position); });
  const Rect target{{}, targetSize_.ToVec2()};
  const Rect onTarget = BoundsOf(positions_).Intersection(target);
  const Rect visible = onTarget.Intersection(clip);
  if (visible.IsEmpty()) return;

  const bool canReduce = paint.texture && (paint.shader == &shaders::kPicture || paint.shader == &shaders::kGrey);
  const int level = canReduce ? ReducedLevel(mesh, positions_, *paint.texture) : 0;
  const Blend blend = paint.blend;
  if (blend == Blend::Additive) paint.blend = Blend::Normal;
  Batch& batch = PlaceInBatch(paint, level, visible);

  if (visible != onTarget) return AddClipped(mesh, clip, blend, alpha, batch);
  const auto first = static_cast<std::uint32_t>(vertices_.size());
  VertexPacker packer(blend, alpha, FadesDetail(paint));
  for (std::size_t i = 0; i < positions_.size(); ++i) {
    packer.Pack(mesh.vertices[i], positions_[i], vertices_.emplace_back());
  }
  const auto added = batch.indices.insert(batch.indices.end(), mesh.indices.begin(), mesh.indices.end());
  std::for_each(added, batch.indices.end(), [first](std::uint32_t& index) { index += first; });
}

DrawList::Batch& DrawList::PlaceInBatch(const Paint& paint, int level, const Rect& bounds) {
  std::size_t index = 0;
  ForEachTile(bounds, [&](const std::vector<Footprint>& tile) {
    for (const Footprint& earlier : tile) {
      if (earlier.batch > index && Overlap(earlier.bounds, bounds)) index = earlier.batch;
    }
  });
  const auto fits = [&](const Batch& batch) {
    return batch.paint == paint && (batch.level == level || batch.level == level - 1);
  };
  while (index < batchCount_ && !fits(batches_[index])) ++index;

  if (index == batchCount_) {
    if (++batchCount_ > batches_.size()) batches_.emplace_back();
    batches_[index].paint = paint;
    batches_[index].level = level;
    batches_[index].indices.clear();
  }
  // Nothing can come before the first batch, so what it draws is in nobody's way.
  if (index > 0) ForEachTile(bounds, [&](std::vector<Footprint>& tile) { tile.push_back({bounds, index}); });
  return batches_[index];
}

void DrawList::AddClipped(const Mesh& mesh, const Rect& clip, Blend blend, float alpha, Batch& batch) {
  VertexPacker packer(blend, alpha, FadesDetail(batch.paint));
  std::vector<Vertex> polygon;
  for (std::size_t triangle = 0; triangle + 2 < mesh.indices.size(); triangle += 3) {
    polygon.clear();
    for (const std::uint32_t index : std::span(mesh.indices).subspan(triangle, 3)) {
      polygon.emplace_back(mesh.vertices[index]).position = positions_[index];
    }
    ClipPolygon(polygon, clip);

    const auto first = static_cast<std::uint32_t>(vertices_.size());
    for (const Vertex& corner : polygon) packer.Pack(corner, corner.position, vertices_.emplace_back());
    for (std::uint32_t corner = 2; corner < polygon.size(); ++corner) {
      batch.indices.insert(batch.indices.end(), {first, first + corner - 1, first + corner});
    }
  }
}
