/*
 * Starts a text at the edge of its area, moves it by `moveSpeed` in each update and sends it back
 * to the far side once it is out of view.
 */
#include "ui/text/marquee.h"

#include <cmath>

#include "framework/scheduling/scheduler.h"
#include "platform/scene/frame_time.h"
#include "platform/scene/properties.h"

void TextMoveAniCtr::Describe(Properties& properties) {
  properties("text", text);
  properties("active", active);
  properties("atuoMove", atuoMove);
  properties("dir", dir);
  properties("moveSpeed", moveSpeed);
}

void TextMoveAniCtr::OnStart() {
  // A frame later, when the text has been given its size.
  if (text && atuoMove) SchudleManger::I().NextFrame(Bind(this, &TextMoveAniCtr::StartMove));
}

void TextMoveAniCtr::StartMove() {
  isMove_ = true;
  ReSetDataAndTextPos();
}

void TextMoveAniCtr::ReSetDataAndTextPos() {
  if (!text) return;
  textWidth_ = text->Size().x;
  activeWidth_ = (active ? active : Owner())->Size().x;
  // With a text of 300 in an area of 100 moving right, x starts at -100. A text that fits starts
  // at 0.
  text->SetLocalPosition({GetNeedMove() ? (textWidth_ - activeWidth_) / 2 * -MoveSign() : 0, 0});
}

void TextMoveAniCtr::OnUpdate() {
  if (!isMove_ || !text) return;
  const Vec2 moved = text->LocalPosition() + Vec2(moveSpeed * MoveSign() * FrameTime::Delta(), 0);
  // Half of both widths is the distance between centres at which text and area just touch. For 300
  // and 100 that is 200: past 200 the text jumps to -200 and enters again.
  const float outside = (textWidth_ + activeWidth_) / 2;
  text->SetLocalPosition(std::abs(moved.x) > outside ? Vec2(outside * -MoveSign(), 0) : moved);
}
