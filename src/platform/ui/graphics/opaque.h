// Declares that the graphics of a node hide all that lies behind its rectangle, less an inset: a picture behind that
// part is then cut away rather than drawn. With no GPU, pixels that are painted over cost as much as any others.
#pragma once

#include "platform/scene/node.h"

/// Layout: inset (as padding is given), which should leave out round corners and soft edges.
class Opaque final : public Component {
 public:
  /// In the node's own space; empty when the inset leaves nothing.
  Rect Area() const;

  void Describe(Properties& properties) override;

 private:
  Insets inset_;
};
