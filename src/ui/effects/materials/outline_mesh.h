// Outlines its node's graphic in the same pass that draws it. Each triangle is widened to make room, and carries the
// bounds of its picture and the outline's colour to the shader.
#pragma once

#include "platform/ui/graphics/graphic.h"

/// Layout: OutlineColor, OutlineWidth. Lettering is given an outline of its own kind.
class OutlineMeshEffect : public MeshEffect {
 public:
  /// One for each width, so that outlines of any colour are drawn together.
  static MaterialRef GetMaterialByWidth(int width);

  void ModifyMesh(Mesh& mesh) override;
  void Describe(Properties& properties) override;

  Color OutlineColor;
  /// In the graphic's units. The material is chosen by the width at the start.
  int OutlineWidth = 0;

 protected:
  void OnStart() override;

 private:
  void Widen(std::span<Vertex, 3> triangle) const;
};
