// The base of everything that is drawn in a node's rectangle, or that takes presses there.
#pragma once

#include <vector>

#include "platform/render/draw_list.h"
#include "platform/scene/node.h"

/// Layout: color, input="true" (it takes presses; graphics let them through otherwise), additive, greyed, and material
/// (the name of a shader).
class Graphic : public Component {
 public:
  const Color& GetColor() const { return color_; }
  void SetColor(const Color& color) { Change(color_, color); }
  float Alpha() const { return color_.a; }
  void SetAlpha(float alpha) { SetColor(color_.WithAlpha(alpha)); }

  /// Whether a press inside the node's rectangle stops here, however transparent the graphic is.
  bool TakesInput() const { return takesInput_; }
  void SetTakesInput(bool takesInput) { takesInput_ = takesInput; }

  /// Adds its light to what is behind, as a glow does.
  bool IsAdditive() const { return additive_; }
  void SetAdditive(bool additive) { Change(additive_, additive); }
  /// Shown without its colours, as a disabled control is.
  bool IsGreyed() const { return greyed_; }
  void SetGreyed(bool greyed) { Change(greyed_, greyed); }

  /// Null stands for the graphic's usual look.
  const MaterialRef& GetMaterial() const { return material_; }
  void SetMaterial(MaterialRef material) { Change(material_, std::move(material)); }

  /// The size at which the content is shown as it was meant to be.
  virtual Vec2 PreferredSize() const { return {}; }

  /// The triangles in the node's own space, mesh effects included. They are kept until something changes.
  const Mesh& GetMesh();
  /// Has the mesh built anew before it is next used.
  void InvalidateMesh();
  /// How the mesh is coloured, when it is drawn at full strength.
  Paint GetPaint();
  /// Whether it hides everything behind the node's rectangle, when it is drawn at full strength.
  bool HidesItsRect();

  void Describe(Properties& properties) override;

 protected:
  /// Fills the empty `mesh`, with the graphic's colour in its vertices.
  virtual void BuildMesh(Mesh& mesh) = 0;
  /// The usual look: by default the vertex colours alone.
  virtual Paint UsualPaint() const { return {}; }

  /// Sets a field that the mesh or the paint depends on. True when that changed it.
  template <class T>
  bool Change(T& field, T value) {
    if (field == value) return false;
    field = std::move(value);
    InvalidateMesh();
    return true;
  }

 private:
  void Rebuild();
  Paint PaintOfBuiltMesh() const;

  Color color_;
  bool takesInput_ = false;
  bool additive_ = false;
  bool greyed_ = false;
  MaterialRef material_;

  Mesh mesh_;
  bool meshStale_ = true;
  /// The node's rectangle when the mesh was built.
  Rect meshRect_;
  bool hasOpaqueVertices_ = false;
  bool fillsRect_ = false;
};

/// Takes presses and shows nothing.
class HitArea : public Graphic {
 public:
  HitArea() { SetTakesInput(true); }

 protected:
  void BuildMesh(Mesh&) override {}
};

/// Rewrites the meshes of the graphics on its node before they are drawn. Lettering keeps its own shader whatever the
/// material, and needs the detail of its vertices left as it is.
class MeshEffect : public Component {
 public:
  virtual void ModifyMesh(Mesh& mesh) = 0;

 protected:
  void OnEnable() override { InvalidateMeshes(); }
  void OnDisable() override { InvalidateMeshes(); }
  void InvalidateMeshes();
};
