/*
 * Sizes a node from its Text on each layout pass; without a Text it does nothing.
 */
#include "platform/ui/layout/text_fitter.h"

#include "platform/scene/properties.h"
#include "platform/ui/graphics/text.h"

void TextFitter::Describe(Properties& properties) { properties("fit", fit_); }

bool TextFitter::Update() {
  const Text* text = OwnerNode().GetRaw<Text>();
  if (!text) return false;
  const Vec2 before = OwnerNode().Size();
  // Height depends on where the lines wrap, so it is measured at the present width.
  FitNode(fit_, fit_ == Fit::Height ? Vec2{before.x, text->PreferredHeight(before.x)} : text->PreferredSize());
  return OwnerNode().Size() != before;
}
