/*
 * Builds a graphic's mesh only when it is asked for and keeps it, along with two facts found while
 * building: whether its vertices are opaque and whether it fills the node's rectangle. Changes go
 * through InvalidateMesh(), and the next GetMesh(), GetPaint() or HidesItsRect() rebuilds. The
 * paint is worked out anew at each call from the usual look, the material and those facts.
 */
#include "platform/ui/graphics/graphic.h"

#include <algorithm>

#include "platform/scene/log.h"
#include "platform/scene/scene.h"
#include "platform/ui/graphics/graphic_properties.h"

namespace {
Color WithoutHue(const Color& color) {
  const float luminance = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
  return {luminance, luminance, luminance, color.a};
}

/// Whether the mesh is one quad over exactly that rectangle, as Mesh::AddQuad() makes it.
bool IsQuadOver(const Mesh& mesh, const Rect& rect) {
  Mesh quad;
  quad.AddQuad(rect, {}, {});
  return !mesh.indices.empty() && mesh.indices == quad.indices &&
         std::ranges::equal(mesh.vertices, quad.vertices, {}, &Vertex::position, &Vertex::position);
}
}  // namespace

void Graphic::Describe(Properties& properties) {
  properties("color", color_);
  properties("input", takesInput_);
  properties("additive", additive_);
  properties("greyed", greyed_);
  properties("material", material_);
}

void Graphic::InvalidateMesh() {
  meshStale_ = true;
  if (IsRunning()) Scene::MarkChanged();
}

const Mesh& Graphic::GetMesh() {
  // A resized node is noticed by this comparison, so a new size needs no call to InvalidateMesh().
  if (meshStale_ || meshRect_ != OwnerNode().LocalRect()) Rebuild();
  return mesh_;
}

void Graphic::Rebuild() {
  // Cleared before building, so that an InvalidateMesh() made during the build still counts.
  meshStale_ = false;
  meshRect_ = OwnerNode().LocalRect();
  mesh_.Clear();
  try {
    BuildMesh(mesh_);
    for (const auto& component : OwnerNode().Components()) {
      auto* effect = dynamic_cast<MeshEffect*>(component.get());
      if (effect && effect->IsEnabled()) effect->ModifyMesh(mesh_);
    }
  } catch (...) {
    mesh_.Clear();
    Log::Caught(OwnerNode().Path());
  }
  // Comes after the effects, so that colours they write lose their hue too.
  if (greyed_) {
    for (Vertex& vertex : mesh_.vertices) vertex.color = WithoutHue(vertex.color);
  }
  hasOpaqueVertices_ = std::ranges::all_of(mesh_.vertices, [](const Vertex& vertex) { return vertex.color.a >= 1; });
  // PaintOfBuiltMesh() reads hasOpaqueVertices_, which must therefore be set first.
  fillsRect_ = hasOpaqueVertices_ && PaintOfBuiltMesh().blend == Blend::Opaque && IsQuadOver(mesh_, meshRect_);
}

Paint Graphic::GetPaint() {
  GetMesh();
  return PaintOfBuiltMesh();
}

Paint Graphic::PaintOfBuiltMesh() const {
  Paint paint = UsualPaint();
  const bool isLettering = paint.shader == &shaders::kLettering;
  if (material_ && !isLettering) {
    paint.shader = &material_->GetShader();
    paint.material = material_.get();
    if (material_->MainTexture()) paint.texture = material_->MainTexture().get();
  } else if (hasOpaqueVertices_ && (!paint.texture || paint.texture->IsOpaque())) {
    paint.blend = Blend::Opaque;
  }
  if (greyed_ && paint.shader == &shaders::kPicture) paint.shader = &shaders::kGrey;
  // Set last, over Blend::Opaque, so an additive graphic never counts as filling its rectangle.
  if (additive_) paint.blend = Blend::Additive;
  return paint;
}

bool Graphic::HidesItsRect() {
  GetMesh();
  return fillsRect_;
}

void MeshEffect::InvalidateMeshes() {
  for (const Handle<Graphic>& graphic : OwnerNode().GetAll<Graphic>()) graphic->InvalidateMesh();
}
