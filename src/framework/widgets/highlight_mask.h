// A shade with rectangular holes around the things that the tutorial points at. The holes are only to be seen through:
// presses stop at the whole rectangle.
#pragma once

#include <vector>

#include "platform/ui/graphics/image.h"

/// The highlighted nodes need their pivots at their centres and a scale of 1. Layout: Mask, OtherMasks (paths).
class HightLinghtMask : public Image {
 public:
  /// Cuts the holes anew when one has appeared or moved. A hole whose node has merely gone stays cut until then.
  void DoUpdate();

  void Describe(Properties& properties) override;

  Handle<Node> Mask;
  std::vector<Handle<Node>> OtherMasks;

 protected:
  void OnUpdate() override { DoUpdate(); }
  void BuildMesh(Mesh& mesh) override;

 private:
  Rect ToLocalRect(const Node& target) const;
  std::vector<Rect> PiecesAroundHoles() const;

  std::vector<Rect> renderRects_;
};
