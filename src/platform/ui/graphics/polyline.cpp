/*
 * Builds the mesh of a lasting line from its points, and gathers one-frame lines in a single mesh
 * shared through the run's state.
 */
#include "platform/ui/graphics/polyline.h"

#include <array>
#include <utility>

#include "core/run_state.h"
#include "platform/scene/frame_time.h"
#include "platform/scene/properties.h"
#include "platform/scene/scene.h"

void Polyline::Describe(Properties& properties) {
  Graphic::Describe(properties);
  properties("points", points_);
  properties("width", width_);
  properties("closed", closed_);
  properties("worldSpace", worldSpace_);
}

void Polyline::OnLateUpdate() {
  // World points are baked into the mesh relative to the node, so they go stale once it moves.
  if (worldSpace_ && builtPlacement_ != OwnerNode().PlacementRevision()) InvalidateMesh();
}

void Polyline::BuildMesh(Mesh& mesh) {
  mesh.AddPolyline(points_, width_, GetColor(), closed_);
  if (!worldSpace_) return;
  builtPlacement_ = OwnerNode().PlacementRevision();
  // Cancels the node's transform, which is applied again at drawing: with the node moved to (100,
  // 0), a point at (130, 0) is stored as (30, 0).
  const Affine toLocal = OwnerNode().WorldTransform().Inverse();
  for (Vertex& vertex : mesh.vertices) vertex.position = toLocal.Apply(vertex.position);
}

namespace FrameLines {
namespace {
struct State {
  Mesh mesh;
  std::int64_t frame = 0;
};

Mesh& MeshOfThisFrame() {
  State& state = RunState<State>();
  // The first use in a new frame, adding or reading, drops the previous frame's lines.
  if (std::exchange(state.frame, FrameTime::Count()) != FrameTime::Count()) state.mesh.Clear();
  return state.mesh;
}
}  // namespace

void Add(Vec2 from, Vec2 to, const Color& color, float width) {
  MeshOfThisFrame().AddPolyline(std::array{from, to}, width, color);
  Scene::MarkChanged();
}

const Mesh& Current() { return MeshOfThisFrame(); }

}  // namespace FrameLines
