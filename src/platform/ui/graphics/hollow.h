// Leaves out the middle of a nine-sliced picture. Pixels that are clear, or that lie under something opaque, take as
// long to draw as any others.
#pragma once

#include "platform/ui/graphics/graphic.h"

class Hollow final : public MeshEffect {
 public:
  void ModifyMesh(Mesh& mesh) override;
};
