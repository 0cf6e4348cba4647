/*
 * Shows a count against a goal, either as text that animates on a change or as a gauge that moves
 * to the matching fill.
 */
#include "rooms/views/counters.h"

#include "framework/animation/clip_helpers.h"
#include "platform/animation/tweens.h"
#include "platform/scene/node.h"

namespace rooms {

std::string OutOf(int count, int goal) { return std::to_string(count) + '/' + std::to_string(goal); }

void ShowTally(const Handle<Text>& text, int count, int goal) {
  const std::string figures = OutOf(count, goal);
  // Comparing the finished string means that a repeated call with the same figures does not replay
  // the clip.
  if (text->GetText() == figures) return;
  text->SetText(figures);
  AnimationExtension::OrderPlay(text->Owner()->Get<Animation>());
}

void MoveGauge(const Handle<Image>& gauge, int count, int goal, float seconds) {
  // The casts come before the division, since 3 / 7 in integers would leave the gauge empty.
  Tweens::Fill(gauge, static_cast<float>(count) / static_cast<float>(goal), seconds);
}

}  // namespace rooms
