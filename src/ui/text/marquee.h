// Scrolls a text sideways through a narrower area, over and over.
#pragma once

#include "core/enum_names.h"
#include "platform/scene/node.h"

/// Layout: text, active, atuoMove, dir, moveSpeed.
class TextMoveAniCtr : public Component {
 public:
  enum class MoveDir { Left2Right, Right2Left };

  void StartMove();
  /// Measures both rectangles again, and lines the text's leading edge up with the area's.
  void ReSetDataAndTextPos();
  /// Whether the text was wider than the area when they were last measured.
  bool GetNeedMove() const { return textWidth_ > activeWidth_; }

  void Describe(Properties& properties) override;

  Handle<Node> text;
  /// The visible area.
  Handle<Node> active;
  bool atuoMove = true;
  MoveDir dir = MoveDir::Left2Right;
  /// Units a second.
  float moveSpeed = 1;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  float MoveSign() const { return dir == MoveDir::Left2Right ? 1 : -1; }

  float textWidth_ = 0;
  float activeWidth_ = 0;
  bool isMove_ = false;
};

constexpr auto NamesOf(TextMoveAniCtr::MoveDir) {
  using enum TextMoveAniCtr::MoveDir;
  return NameTable<TextMoveAniCtr::MoveDir>({{Left2Right, "Left2Right"}, {Right2Left, "Right2Left"}});
}
