// Sizes a node to its text, so that a row or column can close up around it: <TextFitter fit="width"/>.
// With fit="height" the text wraps to the node's width.
#pragma once

#include "platform/ui/layout/auto_layout.h"

class TextFitter : public AutoLayout {
 public:
  void Describe(Properties& properties) override;

 private:
  bool Update() override;

  Fit fit_ = Fit::Width;
};
