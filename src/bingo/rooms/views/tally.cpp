/*
 * Writes a count and its goal into a text and plays the clip, but returns early when the figures
 * are unchanged, so that repeated calls don't replay it.
 */
#include "bingo/rooms/views/tally.h"

#include <string>

#include "bingo/rooms/views/counter_text.h"
#include "framework/animation/clip_helpers.h"
#include "platform/scene/node.h"

namespace rooms {

void ShowTally(const Handle<Text>& text, int count, int goal) {
  const std::string figures = OutOf(count, goal);
  if (text->GetText() == figures) return;
  text->SetText(figures);
  AnimationExtension::OrderPlay(text->Owner()->Get<Animation>());
}

}  // namespace rooms
