/*
 * Makes room for an outline by pushing the corners of every triangle outward and moving their
 * texture coordinates to match, so the picture keeps its size. OnStart picks the material for the
 * width, and ModifyMesh then feeds the triangles one by one to Widen. A node with a Text takes
 * another path: its outline is set on the text, and its mesh is left alone. The materials and the
 * vertex buffer are shared by all outlines of a run.
 */
#include "ui/effects/materials/outline_mesh.h"

#include <cmath>
#include <map>
#include <utility>

#include "core/run_state.h"
#include "platform/scene/properties.h"
#include "platform/ui/graphics/text.h"

namespace {

struct SharedByOutlines {
  std::map<int, MaterialRef> widthToMaterial;
  /// Kept so that a rebuild allocates nothing.
  std::vector<Vertex> vertexList;
};

/// A side of a triangle, as a unit long step along it and the change of the texture coordinates over that step.
struct Edge {
  Edge(const Vertex& from, const Vertex& to) {
    const float length = glm::distance(from.position, to.position);
    // An edge of no length keeps both vectors at zero, which avoids a division by zero and adds
    // nothing to the texture coordinates.
    if (length == 0) return;
    direction = (to.position - from.position) / length;
    uvStep = (to.uv - from.uv) / length;
  }

  /// The change for one unit toward the positive side of that axis.
  Vec2 UvStepAlong(int axis) const { return direction[axis] > 0 ? uvStep : -uvStep; }

  Vec2 direction{};
  Vec2 uvStep{};
};

Rect BoundsOf(std::span<Vertex, 3> triangle, Vec2 Vertex::*point) {
  const Vec2 a = triangle[0].*point;
  const Vec2 b = triangle[1].*point;
  const Vec2 c = triangle[2].*point;
  return {glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))};
}

}  // namespace

MaterialRef OutlineMeshEffect::GetMaterialByWidth(int width) {
  // A reference to the map's slot, which is created empty on first use, so the assignment below
  // also stores the material for later calls.
  MaterialRef& material = RunState<SharedByOutlines>().widthToMaterial[width];
  if (!material) {
    material = Material::FromShader("MyShader/OutLine_Mesh");
    material->SetFloat("_OutlineWidth", static_cast<float>(width));
  }
  return material;
}

void OutlineMeshEffect::Describe(Properties& properties) {
  properties("OutlineColor", OutlineColor);
  properties("OutlineWidth", OutlineWidth);
}

void OutlineMeshEffect::OnStart() {
  if (const Handle<Text> text = OwnerNode().Get<Text>()) {
    return text->SetOutline({OutlineColor, static_cast<float>(OutlineWidth)});
  }
  Require<Graphic>()->SetMaterial(GetMaterialByWidth(OutlineWidth));
  InvalidateMeshes();
}

void OutlineMeshEffect::ModifyMesh(Mesh& mesh) {
  if (OwnerNode().Get<Text>()) return;
  std::vector<Vertex>& vertices = RunState<SharedByOutlines>().vertexList;
  vertices.clear();
  // Triangles that share a vertex each get their own copy of it. A shared one would be moved once
  // per triangle and could hold the bounds of only one of them.
  for (const std::uint32_t index : mesh.indices) vertices.push_back(mesh.vertices[index]);
  for (std::span rest(vertices); rest.size() >= 3; rest = rest.subspan(3)) Widen(rest.first<3>());
  mesh.SetTriangles(vertices);
}

void OutlineMeshEffect::Widen(std::span<Vertex, 3> triangle) const {
  const Vec2 center = BoundsOf(triangle, &Vertex::position).Center();
  // Taken before the loop, which changes the texture coordinates. The shader must get the bounds
  // of the picture as it was before widening.
  const Rect uvBounds = BoundsOf(triangle, &Vertex::uv);
  Edge across(triangle[0], triangle[1]);
  Edge upright(triangle[1], triangle[2]);
  // The side that runs more nearly level becomes `across`. For corners (0,0), (0,10), (10,10) the
  // first side points straight up, so the two are swapped.
  if (std::abs(across.direction.x) <= std::abs(upright.direction.x)) std::swap(across, upright);

  for (Vertex& vertex : triangle) {
    const Vec2 outward(vertex.position.x > center.x ? 1 : -1, vertex.position.y > center.y ? 1 : -1);
    const Vec2 offset = outward * static_cast<float>(OutlineWidth);
    vertex.position += offset;
    // Extends the picture at its own rate. With 100 units across a texture range of 0 to 1, a step
    // is 0.01 per unit, so a width of 2 moves the left corners to -0.02 and the right ones to
    // 1.02.
    vertex.uv += across.UvStepAlong(0) * offset.x + upright.UvStepAlong(1) * offset.y;
    vertex.detail = DetailOf(uvBounds);
    vertex.detailColor = OutlineColor;
  }
}
